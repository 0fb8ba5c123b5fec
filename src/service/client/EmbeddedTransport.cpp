#include "service/client/EmbeddedTransport.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "service/Service.h"

namespace pinvale::service {
namespace fs = std::filesystem;
namespace {

std::unique_ptr<Service> openOrReplace(const fs::path& database, const fs::path& startingData, TimePoint now) {
    try {
        return std::make_unique<Service>(database, startingData, now);
    } catch (const DamagedDatabase&) {
        const auto aside = setAsideFile(database);
        if (!aside) throw;
        logging::warning("{} is damaged and has been set aside as {}", database.string(), aside->string());
        return std::make_unique<Service>(database, startingData, now);
    }
}

class EmbeddedTransport final : public Transport {
public:
    EmbeddedTransport(const fs::path& database, const fs::path& startingData, TimePoint now) {
        try {
            service_ = openOrReplace(database, startingData, now);
        } catch (const std::exception& failure) {
            logging::error("cannot open {}: {}", database.string(), failure.what());
        }
    }

    wire::Reply exchange(const wire::Request& request, Instant) override {
        if (!service_) throw std::runtime_error("the database is not open");
        return service_->handle(request);
    }

private:
    std::unique_ptr<Service> service_;
};

} // namespace

std::unique_ptr<Transport> makeEmbeddedTransport(const fs::path& database, const fs::path& startingData,
                                                 TimePoint now) {
    return std::make_unique<EmbeddedTransport>(database, startingData, now);
}

} // namespace pinvale::service
