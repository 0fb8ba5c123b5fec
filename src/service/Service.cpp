#include "service/Service.h"

#include "platform/core/Log.h"
#include "service/Routes.h"
#include "service/Secrets.h"
#include "service/StartingData.h"
#include "service/rules/Accounts.h"
#include "service/rules/Periods.h"

namespace pinvale::service {

Service::Service(const std::filesystem::path& database, const std::filesystem::path& startingData, TimePoint now,
                 DatabaseLock::Kind use)
    : lock_(database, use), database_(openDatabase(database, startingData, now)), signingKey_(randomToken()) {}

bool Service::isReadable() {
    if (damageSeen_) return false;
    try {
        database_->probe();
        return true;
    } catch (const std::exception& failure) {
        logging::error("the database cannot be read: {}", failure.what());
        return false;
    }
}

wire::Reply Service::handle(const wire::Request& request) {
    try {
        return {answer(request)};
    } catch (const Refusal& refusal) {
        return {.error = refusal.toError(request.call)};
    } catch (const std::exception& failure) {
        // A damaged file does not mend itself: from now on the server reports itself unhealthy.
        if (isDamage(failure)) damageSeen_ = true;
        logging::error("{} failed: {}", request.call, failure.what());
        return {.error = Refusal(ErrorCode::Unreachable, "The server has run into a problem").toError(request.call)};
    }
}

std::string Service::answer(const wire::Request& request) {
    const Route* route = findRoute(request.call);
    require(route, ErrorCode::NotFound, "There is no such call");
    requireAtMost(request.arguments, wire::maxRequestBytes, "The request");

    std::optional<std::string> answer;
    const auto serve = [&](Store& store) {
        Context context{store, request.time, {}, signingKey_};
        if (route->kind != Route::Kind::OpensSession)
            context.caller = accounts::authenticate(store, request.sessionToken);
        answer = route->serve(context, request.arguments);
    };

    if (route->kind == Route::Kind::Reads) {
        database_->read([&](Store& store) {
            if (!periods::anyOverdue(store, request.time)) serve(store);
        });
    }
    if (!answer) {
        database_->write([&](Store& store) {
            periods::closeOverdue(store, request.time);
            serve(store);
        });
    }
    return std::move(*answer);
}

} // namespace pinvale::service
