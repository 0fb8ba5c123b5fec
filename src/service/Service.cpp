/*
 * Carries each request from route lookup to reply inside a database transaction, and turns
 * whatever goes wrong into an error reply. `handle` calls `reply`, which catches what `answer`
 * throws; `answer` chooses between a read and a write transaction and runs the route in it. The id
 * of the caller travels back through a reference, so that the audit line can name the player even
 * when the call was refused. Failed requests and the whole-file check share one damage flag, which
 * nothing here clears, and which makes `isReadable` false from then on.
 */
#include "service/Service.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "service/Admin.h"
#include "service/Routes.h"
#include "service/Secrets.h"
#include "service/StartingData.h"
#include "service/rules/Accounts.h"
#include "service/rules/Periods.h"

namespace pinvale::service {

// Members are initialised in the order of their declaration, so the lock is held before the
// database is opened or filled. The signing key is made anew for each Service.
Service::Service(const std::filesystem::path& database, const std::filesystem::path& startingData, TimePoint now,
                 DatabaseLock::Kind use)
    : lock_(database, use), database_(openDatabase(database, startingData, now)), signingKey_(randomToken()) {
    // Reached only once the database is open: a throw from `openDatabase` destroys the lock
    // without this call.
    lock_.keep();
}

bool Service::isReadable() {
    if (damageSeen_) return false;
    try {
        database_->probe();
        return true;
    } catch (const std::exception& failure) {
        logging::error("the database cannot be used: {}", failure.what());
        return false;
    }
}

void Service::checkWholeDatabase(const std::filesystem::path& database) {
    std::string check;
    try {
        // The argument 1 ends the check at the first problem, so the single row read here holds
        // either "ok" or that problem.
        database_->read([&](Store& store) { check = store.query("PRAGMA quick_check(1)").text(0); });
    } catch (const std::exception& failure) {
        // A check that cannot be carried out counts as damage too, with the exception's text as
        // its finding.
        check = failure.what();
    }
    if (check == "ok") return;
    damageSeen_ = true;
    logging::error("{} is damaged: {}; /health answers 503 until a sound backup is restored", database.string(), check);
}

void Service::copyTo(Store& destination) {
    database_->read([&](Store& store) { store.copyTo(destination); });
}

namespace {

/// The item that a moderator's call acts on, and the state that it asks for, if any; the arguments have been checked
/// by the call itself. The item is escaped, so that an id cannot forge a line.
std::string targetOf(const wire::Request& request) {
    // With `false` as the last argument, malformed JSON gives a discarded value instead of an
    // exception. That is no object, so the target becomes item "-" and the refused call still gets
    // its audit line.
    const auto arguments = nlohmann::json::parse(request.arguments, nullptr, false);
    const bool hasItem = arguments.is_object() && arguments.contains("itemId") && arguments["itemId"].is_string();
    std::string target = fmt::format("item {:?}", hasItem ? arguments["itemId"].get<std::string>() : "-");
    if (hasItem && arguments.contains("status") && arguments["status"].is_number_integer()) {
        const auto state = arguments["status"].get<std::int64_t>();
        // A refused call may carry any number, so the range is tested before the array is indexed:
        // -1 is logged as "state unknown".
        const bool known = state >= 0 && static_cast<std::size_t>(state) < moderationStates.size();
        target += fmt::format(" state {}", known ? moderationStates[static_cast<std::size_t>(state)] : "unknown");
    }
    return target;
}

/// Escaped, so that neither an id nor a message can forge a line.
void audit(const wire::Request& request, const std::string& caller, const wire::Reply& reply) {
    const std::string outcome = reply.error ? "refused: " + reply.error->message : "done";
    logging::info("audit: {} player {} {} {}: {}", request.address.empty() ? "game" : request.address,
                  caller.empty() ? "-" : caller, request.call, targetOf(request), outcome);
}

} // namespace

wire::Reply Service::handle(const wire::Request& request) {
    std::string caller;
    wire::Reply answered = reply(request, caller);
    // Runs after the transaction has ended, when the outcome is settled, and records refusals as
    // well. The caller is still empty if authentication failed or the route opens a session.
    if (const Route* route = findRoute(request.call); route && route->audited) audit(request, caller, answered);
    return answered;
}

wire::Reply Service::reply(const wire::Request& request, std::string& caller) {
    try {
        return {answer(request, caller)};
    } catch (const Refusal& refusal) {
        return {.error = refusal.toError(request.call)};
    } catch (const std::exception& failure) {
        // A damaged file does not mend itself: from now on the server reports itself unhealthy.
        if (isDamage(failure)) damageSeen_ = true;
        // The details go to the log alone; the client gets a general message, unlike a refusal,
        // whose own text is sent.
        logging::error("{} failed: {}", request.call, failure.what());
        return {.error = Refusal(ErrorCode::Unreachable, "The server has run into a problem").toError(request.call)};
    }
}

std::string Service::answer(const wire::Request& request, std::string& caller) {
    const Route* route = findRoute(request.call);
    require(route, ErrorCode::NotFound, "There is no such call");
    requireAtMost(request.arguments, wire::maxRequestBytes, "The request");

    // Stays empty until a transaction has served the request, which is how the read attempt below
    // hands over to a write.
    std::optional<std::string> answer;
    const auto serve = [&](Store& store) {
        Context context{store, request.time, {}, signingKey_};
        // A call that opens a session has none to authenticate yet. For the others this happens in
        // the same transaction as the call itself.
        if (route->kind != Route::Kind::OpensSession) {
            context.caller = accounts::authenticate(context, request.sessionToken);
            caller = context.caller.id;
        }
        answer = route->serve(context, request.arguments);
    };

    if (route->kind == Route::Kind::Reads) {
        database_->read([&](Store& store) {
            // Even a reading call may need to write first, to close an overdue period or to update
            // its session. The read transaction then ends without serving, and the request starts
            // over in a write.
            const bool mustWrite = periods::anyOverdue(store, request.time) ||
                                   accounts::sessionNeedsWrite(store, request.sessionToken, request.time);
            if (!mustWrite) serve(store);
        });
    }
    if (!answer) {
        database_->write([&](Store& store) {
            // Comes before `serve`, so that the call sees the periods as they stand at the
            // request's time.
            periods::closeOverdue(store, request.time);
            serve(store);
        });
    }
    return std::move(*answer);
}

} // namespace pinvale::service
