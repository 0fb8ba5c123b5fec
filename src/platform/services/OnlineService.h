#pragma once

#include <exception>
#include <string_view>

#include "platform/services/OnlineTypes.h"

namespace pinvale::online {

/// The game's client of the online service, for use from one thread.
///
/// Every call returns at once. Requests are carried out in the order they were made, and exactly one of a call's two
/// callbacks runs in a later `deliverAnswers()`; either may be empty. The client keeps the session of its last sign-in
/// and sends it along, so no call names its caller. Any call can fail with `Unreachable`, and any but `signIn` with
/// `NotSignedIn`; other codes worth telling apart are listed with the call.
class OnlineService {
public:
    using Text = const std::string&;
    using Version = std::optional<std::uint32_t>; ///< Of a statistic; absent means the current one.
    using OnException = std::function<void(std::string_view call, const std::exception&)>;

    virtual ~OnlineService() = default;

    // Accounts

    /// `titleId` is five hexadecimal digits. `Banned`; `NotFound` for a new device without `createAccount`.
    virtual void signIn(Text titleId, Text deviceId, bool createAccount, OnSuccess<SignIn>, OnError) = 0;
    virtual void getSettings(OnSuccess<TextMap>, OnError) = 0;
    virtual void getTime(OnSuccess<TimePoint>, OnError) = 0;
    virtual void getOwnAccount(OnSuccess<Account>, OnError) = 0;
    virtual void getAccountById(Text playerId, OnSuccess<Account>, OnError) = 0;
    virtual void getAccountByName(Text displayName, OnSuccess<Account>, OnError) = 0;
    /// Answers the stored name. `NameTaken`, `ProfaneName`, `Invalid`.
    virtual void setDisplayName(Text name, OnSuccess<std::string>, OnError) = 0;

    // Player data

    /// All keys of the caller's own data, the public ones of another player's.
    virtual void getPlayerData(Text playerId, OnSuccess<DataMap>, OnError) = 0;
    /// Writes and restamps the given keys; the others stay.
    virtual void updatePlayerData(const TextMap& data, Permission, OnSuccess<>, OnError) = 0;

    // Follows

    virtual void listFollows(OnSuccess<std::vector<Follow>>, OnError) = 0;
    virtual void addFollowById(Text playerId, OnSuccess<>, OnError) = 0;
    virtual void addFollowByName(Text displayName, OnSuccess<>, OnError) = 0;
    virtual void removeFollow(Text playerId, OnSuccess<>, OnError) = 0;

    // Files

    /// All the caller's own files; of another player's, only "likesFileData".
    virtual void listFiles(const EntityKey& owner, OnSuccess<std::vector<FileInfo>>, OnError) = 0;
    virtual void downloadFile(Text downloadAddress, OnSuccess<std::string>, OnError) = 0;
    /// Answers the upload address. `FileOperationPending` until an earlier upload of the name is finalized or aborted.
    virtual void startUpload(const EntityKey& owner, Text fileName, OnSuccess<std::string>, OnError) = 0;
    /// Stages the content; the old one stays readable until `finalizeUpload`.
    virtual void uploadFile(Text uploadAddress, Text content, OnSuccess<>, OnError) = 0;
    virtual void finalizeUpload(const EntityKey& owner, Text fileName, OnSuccess<>, OnError) = 0;
    virtual void abortUpload(const EntityKey& owner, Text fileName, OnSuccess<>, OnError) = 0;

    // Currencies

    virtual void getInventory(OnSuccess<Inventory>, OnError) = 0;
    /// Answers the new balance.
    virtual void addCurrency(const CurrencyChange&, OnSuccess<int>, OnError) = 0;
    /// Answers the new balance. `Invalid` when the balance is too small.
    virtual void subtractCurrency(const CurrencyChange&, OnSuccess<int>, OnError) = 0;
    /// A fresh id for a currency change that may be sent more than once.
    virtual std::string newRequestId() = 0;

    // Catalog

    /// `Forbidden` for what only curators create, or when posting is off; `LimitReached` above the daily limit.
    virtual void createItem(const NewItem&, OnSuccess<Item>, OnError) = 0;
    /// Inside a quoted text of the filter, a quote is written twice.
    virtual void searchItems(const SearchRequest&, OnSuccess<SearchPage>, OnError) = 0;
    virtual void getItem(Text itemId, OnSuccess<Item>, OnError) = 0;
    /// Those of up to 200 ids that exist, each once.
    virtual void getItems(const std::vector<std::string>& itemIds, OnSuccess<std::vector<Item>>, OnError) = 0;
    virtual void deleteItem(Text itemId, OnSuccess<>, OnError) = 0;
    /// `rating` is 1 to 5. A repeat replaces the caller's earlier review.
    virtual void reviewItem(Text itemId, int rating, Text text, OnSuccess<>, OnError) = 0;
    /// `category` is 0 to 9. A player has one report on an item: the answer tells whether this one replaced an
    /// earlier one.
    virtual void reportItem(Text itemId, Text reason, int category, OnSuccess<bool>, OnError) = 0;
    /// Curators only.
    virtual void setModerationState(Text itemId, ModerationStatus, Text reason, OnSuccess<>, OnError) = 0;
    /// The server function "RejectLevel". Curators only.
    virtual void rejectLevel(Text itemId, OnSuccess<>, OnError) = 0;

    // Statistics

    /// `Conflict` when a version is given and is not the current one.
    virtual void updateStatistic(Text name, int value, Version, OnSuccess<>, OnError) = 0;
    virtual void getLeaderboard(Text name, int start, int count, Version, OnSuccess<Board>, OnError) = 0;
    /// The caller's row in the middle of `count`. A caller without a value gets a made-up last row of value 0.
    virtual void getLeaderboardAroundPlayer(Text name, int count, Version, OnSuccess<Board>, OnError) = 0;

    // Rooms

    /// A group that does not exist reads as empty. One that does is for its members only.
    virtual void getSharedGroup(Text groupId, OnSuccess<SharedGroup>, OnError) = 0;
    /// The id is "room_", the caller's player or entity id, and digits. `Conflict` when it exists.
    virtual void createSharedGroup(Text groupId, OnSuccess<>, OnError) = 0;
    virtual void updateSharedGroup(Text groupId, const TextMap& data, OnSuccess<>, OnError) = 0;
    /// Removing the last member deletes the group and its data.
    virtual void removeSharedGroupMembers(Text groupId, const std::vector<std::string>& playerIds, OnSuccess<>,
                                          OnError) = 0;
    /// The server function "JoinRoom". `startTime` is the length of the joining window in seconds. Answers whether the
    /// caller was seated; a refusal is no error.
    virtual void joinRoom(Text roomId, float startTime, OnSuccess<bool>, OnError) = 0;

    // Matchmaking

    /// Answers the ticket id.
    virtual void createTicket(const TicketRequest&, OnSuccess<std::string>, OnError) = 0;
    virtual void getTicket(Text ticketId, Text queue, OnSuccess<Ticket>, OnError) = 0;
    /// `Conflict` once matched.
    virtual void cancelTicket(Text ticketId, Text queue, OnSuccess<>, OnError) = 0;
    virtual void getMatch(Text matchId, Text queue, OnSuccess<Match>, OnError) = 0;

    // For the engine

    /// Runs the callbacks of the answers that have arrived; the only place where callbacks run. Calls made by a
    /// callback are answered in a later delivery. An exception ends only its own callback, and goes to `onException`.
    virtual void deliverAnswers(const OnException& onException) = 0;
    /// The same, with exceptions going to the log.
    void deliverAnswers() { deliverAnswers({}); }
    /// Blocks until every request made so far has its answer waiting.
    virtual void waitUntilIdle() = 0;
    /// Forgets the callbacks of every call made so far. The requests are still carried out.
    virtual void dropPendingCallbacks() = 0;
    /// What the service has done about damage to the data that it keeps on this device, given once; nothing when
    /// there is nothing new. Only the embedded service keeps its data here.
    virtual std::optional<DataNotice> takeDataNotice() = 0;

    // For tests. A call's name is that of its method here, such as "addCurrency"; an unknown name throws.

    virtual void injectFault(std::string_view call, Fault) = 0;
    /// Fails this share (0 to 1) of all calls with `Unreachable`, chosen by the seed.
    virtual void failShare(double share, std::uint32_t seed) = 0;
    virtual void clearFaults() = 0;
    /// How often the call has been made.
    virtual int callCount(std::string_view call) const = 0;
};

} // namespace pinvale::online
