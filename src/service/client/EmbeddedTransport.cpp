#include "service/client/EmbeddedTransport.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "service/Service.h"

namespace pinvale::service {
namespace fs = std::filesystem;
namespace {

/// Throws when it cannot.
void setAside(const fs::path& database, std::string_view reason) {
    const auto aside = setAsideFile(database);
    if (!aside) throw std::runtime_error(aside.failure().message);
    logging::warning("{} {} and has been set aside as {}", database.string(), reason, aside->string());
}

bool isSomethingElse(const fs::path& database) {
    std::error_code ignored;
    const auto status = fs::status(database, ignored);
    return fs::exists(status) && !fs::is_regular_file(status);
}

std::unique_ptr<Service> openOrReplace(const fs::path& database, const fs::path& startingData, TimePoint now) {
    // A folder in its place would keep the service away on every start.
    if (isSomethingElse(database)) setAside(database, "is not a file");
    try {
        return std::make_unique<Service>(database, startingData, now);
    } catch (const DamagedDatabase&) {
        setAside(database, "is damaged");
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
