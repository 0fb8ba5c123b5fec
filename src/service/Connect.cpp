/*
 * Turns every typed call of OnlineService into a named wire call and hands it to one RequestQueue,
 * whichever transport carries it. Nearly all the methods of the client are thin wrappers around
 * send, which packs the arguments, a decoder and the two callbacks for the queue. An answer comes
 * back as JSON, passes through decodeAnswer into a std::any, and reaches the game's callback by
 * way of forGame. Pending requests live in the queue alone, so delivery, waiting, dropping and
 * fault injection are passed straight to it. The two connect functions differ only in the
 * transport and the clock they supply.
 */
#include "service/Connect.h"

#include "service/Secrets.h"
#include "service/client/EmbeddedTransport.h"
#include "service/client/HttpTransport.h"
#include "service/client/RequestQueue.h"
#include "service/wire/Calls.h"

namespace pinvale::service {
namespace {

using namespace online;

/// The part of an answer that the game is given.
template <class Answer>
const Answer& forGame(const Answer& answer) {
    // Hands back the same object without a copy, so the reference is good only as long as the
    // std::any that holds the answer.
    return answer;
}
// Being no template, this overload wins over the general one for a Session. The game's callback
// receives the signIn part, and whatever else the session carries stays on this side.
const SignIn& forGame(const Session& session) {
    return session.signIn;
}
// Unwraps the wire type, so that a callback taking a plain std::string can receive the contents of
// a file.
const std::string& forGame(const wire::Bytes& bytes) {
    return bytes.data;
}

// Its signature is the same for every Answer, which lets one queue handle calls with different
// results. The type put into the std::any here has to be the one that send later casts to; both
// come from the same template argument.
template <class Answer>
std::any decodeAnswer([[maybe_unused]] std::string_view json) {
    if constexpr (std::is_void_v<Answer>) {
        // A call without a result gives an empty std::any and never looks at the JSON; send does
        // not cast in that case.
        return {};
    } else {
        return wire::decode<Answer>(json);
    }
}

/// Puts the typed calls into their wire form, whatever the transport.
class Client final : public OnlineService {
public:
    // The queue becomes the owner of the transport. The clock is only referred to, both here and
    // by the queue's constructor argument.
    Client(std::unique_ptr<Transport> transport, const Clock& clock)
        : clock_(clock), queue_(std::move(transport), clock) {}

    // Accounts

    void signIn(Text titleId, Text deviceId, bool createAccount, OnSuccess<SignIn> done, OnError failed) override {
        // The callback takes a SignIn even where the wire answer is a Session; the forGame
        // overload bridges the two.
        send(calls::signIn, done, failed, titleId, deviceId, createAccount);
    }
    void getSettings(OnSuccess<TextMap> done, OnError failed) override { send(calls::getSettings, done, failed); }
    void getTime(OnSuccess<TimePoint> done, OnError failed) override { send(calls::getTime, done, failed); }
    void getOwnAccount(OnSuccess<Account> done, OnError failed) override { send(calls::getOwnAccount, done, failed); }
    void getAccountById(Text playerId, OnSuccess<Account> done, OnError failed) override {
        send(calls::getAccountById, done, failed, playerId);
    }
    void getAccountByName(Text displayName, OnSuccess<Account> done, OnError failed) override {
        send(calls::getAccountByName, done, failed, displayName);
    }
    void setDisplayName(Text name, OnSuccess<std::string> done, OnError failed) override {
        send(calls::setDisplayName, done, failed, name);
    }

    // Player data and follows

    void getPlayerData(Text playerId, OnSuccess<DataMap> done, OnError failed) override {
        send(calls::getPlayerData, done, failed, playerId);
    }
    void updatePlayerData(const TextMap& data, Permission permission, OnSuccess<> done, OnError failed) override {
        send(calls::updatePlayerData, done, failed, data, permission);
    }
    void listFollows(OnSuccess<std::vector<Follow>> done, OnError failed) override {
        send(calls::listFollows, done, failed);
    }
    void addFollowById(Text playerId, OnSuccess<> done, OnError failed) override {
        send(calls::addFollowById, done, failed, playerId);
    }
    void addFollowByName(Text displayName, OnSuccess<> done, OnError failed) override {
        send(calls::addFollowByName, done, failed, displayName);
    }
    void removeFollow(Text playerId, OnSuccess<> done, OnError failed) override {
        send(calls::removeFollow, done, failed, playerId);
    }

    // Files

    void listFiles(const EntityKey& owner, OnSuccess<std::vector<FileInfo>> done, OnError failed) override {
        send(calls::listFiles, done, failed, owner);
    }
    void downloadFile(Text address, OnSuccess<std::string> done, OnError failed) override {
        send(calls::downloadFile, done, failed, address);
    }
    void startUpload(const EntityKey& owner, Text fileName, OnSuccess<std::string> done, OnError failed) override {
        send(calls::startUpload, done, failed, owner, fileName);
    }
    void uploadFile(Text address, Text content, OnSuccess<> done, OnError failed) override {
        // The wrapper gives the content a type of its own on the wire, distinct from ordinary text
        // arguments such as the address.
        send(calls::uploadFile, done, failed, address, wire::Bytes{content});
    }
    void finalizeUpload(const EntityKey& owner, Text fileName, OnSuccess<> done, OnError failed) override {
        send(calls::finalizeUpload, done, failed, owner, fileName);
    }
    void abortUpload(const EntityKey& owner, Text fileName, OnSuccess<> done, OnError failed) override {
        send(calls::abortUpload, done, failed, owner, fileName);
    }

    // Currencies

    void getInventory(OnSuccess<Inventory> done, OnError failed) override { send(calls::getInventory, done, failed); }
    void addCurrency(const CurrencyChange& change, OnSuccess<int> done, OnError failed) override {
        send(calls::addCurrency, done, failed, change);
    }
    void subtractCurrency(const CurrencyChange& change, OnSuccess<int> done, OnError failed) override {
        send(calls::subtractCurrency, done, failed, change);
    }
    // Made locally and returned at once: no request is sent, and no callback is involved.
    std::string newRequestId() override { return randomToken(); }

    // Catalog

    void createItem(const NewItem& item, OnSuccess<Item> done, OnError failed) override {
        // The offset is read when the call is made, not when the request goes out. It travels as a
        // bare number in the unit of utcOffset's duration, so a change of that unit would change
        // the meaning of the argument.
        send(calls::createItem, done, failed, item, static_cast<int>(clock_.utcOffset().count()));
    }
    void searchItems(const SearchRequest& search, OnSuccess<SearchPage> done, OnError failed) override {
        send(calls::searchItems, done, failed, search);
    }
    void getItem(Text itemId, OnSuccess<Item> done, OnError failed) override {
        send(calls::getItem, done, failed, itemId);
    }
    void getItems(const std::vector<std::string>& itemIds, OnSuccess<std::vector<Item>> done, OnError failed) override {
        send(calls::getItems, done, failed, itemIds);
    }
    void deleteItem(Text itemId, OnSuccess<> done, OnError failed) override {
        send(calls::deleteItem, done, failed, itemId);
    }
    void reviewItem(Text itemId, int rating, Text text, OnSuccess<> done, OnError failed) override {
        send(calls::reviewItem, done, failed, itemId, rating, text);
    }
    void reportItem(Text itemId, Text reason, int category, OnSuccess<bool> done, OnError failed) override {
        send(calls::reportItem, done, failed, itemId, reason, category);
    }
    void setModerationState(Text itemId, ModerationStatus status, Text reason, OnSuccess<> done,
                            OnError failed) override {
        send(calls::setModerationState, done, failed, itemId, status, reason);
    }
    void rejectLevel(Text itemId, OnSuccess<> done, OnError failed) override {
        send(calls::rejectLevel, done, failed, itemId);
    }

    // Statistics

    void updateStatistic(Text name, int value, Version version, OnSuccess<> done, OnError failed) override {
        send(calls::updateStatistic, done, failed, name, value, version);
    }
    void getLeaderboard(Text name, int start, int count, Version version, OnSuccess<Board> done,
                        OnError failed) override {
        send(calls::getLeaderboard, done, failed, name, start, count, version);
    }
    void getLeaderboardAroundPlayer(Text name, int count, Version version, OnSuccess<Board> done,
                                    OnError failed) override {
        send(calls::getLeaderboardAroundPlayer, done, failed, name, count, version);
    }

    // Rooms

    void getSharedGroup(Text groupId, OnSuccess<SharedGroup> done, OnError failed) override {
        send(calls::getSharedGroup, done, failed, groupId);
    }
    void createSharedGroup(Text groupId, OnSuccess<> done, OnError failed) override {
        send(calls::createSharedGroup, done, failed, groupId);
    }
    void updateSharedGroup(Text groupId, const TextMap& data, OnSuccess<> done, OnError failed) override {
        send(calls::updateSharedGroup, done, failed, groupId, data);
    }
    void removeSharedGroupMembers(Text groupId, const std::vector<std::string>& playerIds, OnSuccess<> done,
                                  OnError failed) override {
        send(calls::removeSharedGroupMembers, done, failed, groupId, playerIds);
    }
    void joinRoom(Text roomId, float startTime, OnSuccess<bool> done, OnError failed) override {
        send(calls::joinRoom, done, failed, roomId, startTime);
    }

    // Matchmaking

    void createTicket(const TicketRequest& ticket, OnSuccess<std::string> done, OnError failed) override {
        send(calls::createTicket, done, failed, ticket);
    }
    void getTicket(Text ticketId, Text queue, OnSuccess<Ticket> done, OnError failed) override {
        send(calls::getTicket, done, failed, ticketId, queue);
    }
    void cancelTicket(Text ticketId, Text queue, OnSuccess<> done, OnError failed) override {
        send(calls::cancelTicket, done, failed, ticketId, queue);
    }
    void getMatch(Text matchId, Text queue, OnSuccess<Match> done, OnError failed) override {
        send(calls::getMatch, done, failed, matchId, queue);
    }

    // Delivery and faults

    void deliverAnswers(const OnException& onException) override { queue_.deliverAnswers(onException); }
    void waitUntilIdle() override { queue_.waitUntilIdle(); }
    void dropPendingCallbacks() override { queue_.dropPendingCallbacks(); }
    std::optional<DataNotice> takeDataNotice() override { return queue_.takeDataNotice(); }
    // The queue knows a call by the name that send submits, call.name, and not by the name of the
    // method here.
    void injectFault(std::string_view call, Fault fault) override { queue_.faults().inject(call, fault); }
    void failShare(double share, std::uint32_t seed) override { queue_.faults().failShare(share, seed); }
    void clearFaults() override { queue_.faults().clear(); }
    int callCount(std::string_view call) const override { return queue_.faults().callCount(call); }

private:
    /// Takes the callbacks over from the caller.
    template <class Answer, class... Args, class Callback>
    void send(const wire::Call<Answer(Args...)>& call, Callback& done, OnError& failed,
              const std::type_identity_t<Args>&... args) {
        // Moves the callback out of the wrapper's own parameter, so a wrapper must not use done or
        // failed after send. Callback is deduced separately from Answer because the two can
        // differ, as with Session and SignIn. The arguments, in contrast, are not deduced:
        // std::type_identity_t makes them convert to the types that the call declares.
        auto onAnswer = [done = std::move(done)]([[maybe_unused]] const std::any& answer) {
            // A caller may pass an empty callback when it does not care about the result; calling
            // it would throw.
            if (!done) return;
            if constexpr (std::is_void_v<Answer>) {
                done();
            } else {
                // The cast must name exactly the type that decodeAnswer stored, or it throws
                // std::bad_any_cast. A reference is asked for so that a large answer is not copied
                // on its way to the callback.
                done(forGame(std::any_cast<const Answer&>(answer)));
            }
        };
        // Encoding is left to the queue, so the closure captures the arguments by value. The call
        // itself is captured by reference and must therefore outlive the request, which holds for
        // the objects in calls but would not for a temporary. For getItem, the closure holds the
        // item id and a reference to calls::getItem, and yields the encoded arguments when
        // invoked.
        queue_.submit(call.name, [&call, args...] { return call.encodeArguments(args...); }, decodeAnswer<Answer>,
                      {std::move(onAnswer), std::move(failed)});
    }

    // A reference, not a copy: createItem reads it long after construction, so the clock has to
    // live as long as the client.
    const Clock& clock_;
    RequestQueue queue_;
};

} // namespace

// The transport and the client get the same clock, so the service in this process and the queue in
// front of it agree on the time.
std::unique_ptr<OnlineService> connectEmbedded(const std::filesystem::path& database, const Clock& clock,
                                               const std::filesystem::path& startingData) {
    return std::make_unique<Client>(makeEmbeddedTransport(database, startingData, clock), clock);
}

std::unique_ptr<OnlineService> connectRemote(const std::string& url, const RemoteOptions& options) {
    // Static because the client keeps a reference to it after this function returns. It is created
    // on the first call and shared by all remote clients.
    static const SystemClock clock;
    return std::make_unique<Client>(makeHttpTransport(url, options), clock);
}

} // namespace pinvale::service
