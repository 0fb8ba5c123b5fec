/*
 * Holds the table that links each call's name to a function from JSON arguments to a JSON answer.
 * `route` builds an entry by wrapping a typed rule between the call's decoder and the answer's
 * encoder, and `audited` marks an entry on its way into the table. `findRoute` looks names up in
 * the finished table, which is built on first use and not changed afterwards. A new call needs its
 * descriptor, its rule and one entry here.
 */
#include "service/Routes.h"

#include "service/rules/Accounts.h"
#include "service/rules/Catalog.h"
#include "service/rules/Currencies.h"
#include "service/rules/Matchmaking.h"
#include "service/rules/PlayerData.h"
#include "service/rules/PlayerFiles.h"
#include "service/rules/Rooms.h"
#include "service/rules/Search.h"
#include "service/rules/Settings.h"
#include "service/rules/Statistics.h"
#include "service/wire/Calls.h"

namespace pinvale::service {
namespace {

// The call's argument types and the rule's parameter types are deduced separately, so a rule may
// take a `const std::string&` where the call declares a `std::string`. The answer type is shared,
// so a rule that returns something else does not compile.
template <class Answer, class... Args, class... Parameters>
std::pair<std::string_view, Route> route(const wire::Call<Answer(Args...)>& call, Route::Kind kind,
                                         Answer (*rule)(Context&, Parameters...)) {
    // The descriptor is captured by reference and must outlive the table; the rule is a plain
    // function pointer and is copied.
    const auto serve = [&call, rule](Context& context, std::string_view arguments) -> std::string {
        // `std::apply` spreads the decoded tuple into separate arguments, and this puts the
        // context in front of them. Decoding comes first, so a rule does not run if decoding
        // throws.
        const auto applyRule = [&](const Args&... args) { return rule(context, args...); };
        if constexpr (std::is_void_v<Answer>) {
            std::apply(applyRule, call.decodeArguments(arguments));
            // A rule without an answer still has to yield valid JSON, which an empty string would
            // not be.
            return "null";
        } else {
            return wire::encode(std::apply(applyRule, call.decodeArguments(arguments)));
        }
    };
    return {call.name, {kind, serve}};
}

// Takes the entry by value and returns it changed, so that it can wrap `route` inside the table's
// initializer.
std::pair<std::string_view, Route> audited(std::pair<std::string_view, Route> entry) {
    entry.second.audited = true;
    return entry;
}

// Answers with the time the context already carries instead of reading a clock, so it agrees with
// whatever else uses `context.now` in the same request.
TimePoint serverTime(Context& context) {
    return context.now;
}

} // namespace

const Route* findRoute(std::string_view call) {
    using enum Route::Kind;
    // Initialization of a local static is thread-safe, and later lookups only read, so threads can
    // search it without a lock. Pointers handed out stay valid until the program ends. If two
    // entries had the same name, the map would silently keep just one. The kind follows the rule
    // rather than the call's name: `getTicket` is listed under `Writes`.
    static const std::map<std::string_view, Route> routes{
        route(calls::signIn, OpensSession, accounts::signIn),
        route(calls::getSettings, Reads, settings::all),
        route(calls::getTime, Reads, serverTime),
        route(calls::getOwnAccount, Reads, accounts::own),
        route(calls::getAccountById, Reads, accounts::byId),
        route(calls::getAccountByName, Reads, accounts::byName),
        route(calls::setDisplayName, Writes, accounts::setDisplayName),

        route(calls::getPlayerData, Reads, playerData::get),
        route(calls::updatePlayerData, Writes, playerData::update),

        route(calls::listFollows, Reads, accounts::follows),
        route(calls::addFollowById, Writes, accounts::followById),
        route(calls::addFollowByName, Writes, accounts::followByName),
        route(calls::removeFollow, Writes, accounts::unfollow),

        route(calls::listFiles, Reads, playerFiles::list),
        route(calls::downloadFile, Reads, playerFiles::download),
        route(calls::startUpload, Writes, playerFiles::startUpload),
        route(calls::uploadFile, Writes, playerFiles::upload),
        route(calls::finalizeUpload, Writes, playerFiles::finalizeUpload),
        route(calls::abortUpload, Writes, playerFiles::abortUpload),

        route(calls::getInventory, Reads, currencies::inventory),
        route(calls::addCurrency, Writes, currencies::add),
        route(calls::subtractCurrency, Writes, currencies::subtract),

        route(calls::createItem, Writes, catalog::create),
        route(calls::searchItems, Reads, catalog::search),
        route(calls::getItem, Reads, catalog::get),
        route(calls::getItems, Reads, catalog::getMany),
        audited(route(calls::deleteItem, Writes, catalog::remove)),
        route(calls::reviewItem, Writes, catalog::review),
        route(calls::reportItem, Writes, catalog::report),
        audited(route(calls::setModerationState, Writes, catalog::moderate)),
        audited(route(calls::rejectLevel, Writes, catalog::reject)),

        route(calls::updateStatistic, Writes, statistics::update),
        route(calls::getLeaderboard, Reads, statistics::top),
        route(calls::getLeaderboardAroundPlayer, Reads, statistics::aroundCaller),

        route(calls::getSharedGroup, Reads, rooms::get),
        route(calls::createSharedGroup, Writes, rooms::create),
        route(calls::updateSharedGroup, Writes, rooms::update),
        route(calls::removeSharedGroupMembers, Writes, rooms::removeMembers),
        route(calls::joinRoom, Writes, rooms::join),

        route(calls::createTicket, Writes, matchmaking::createTicket),
        route(calls::getTicket, Writes, matchmaking::pollTicket),
        route(calls::cancelTicket, Writes, matchmaking::cancelTicket),
        route(calls::getMatch, Reads, matchmaking::getMatch),
    };
    // The match is exact, including case.
    const auto found = routes.find(call);
    return found == routes.end() ? nullptr : &found->second;
}

} // namespace pinvale::service
