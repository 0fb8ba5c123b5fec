#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"

/// The records that pass between the game and the online service.
namespace pinvale::online {

using TextMap = std::map<std::string, std::string>;

// Errors

enum class ErrorCode {
    Unreachable = 1, ///< No answer in time. The request may or may not have been carried out.
    NotSignedIn = 2,
    Invalid = 3,
    NotFound = 4,
    Forbidden = 5,
    LimitReached = 6,
    Conflict = 7,
    Banned = 1002,
    NameTaken = 1058,
    ProfaneName = 1234,
    FileOperationPending = 1350,
};

/// The message of a call that failed because the game does not trust the server's certificate.
inline constexpr const char* untrustedServerMessage =
    "The server's certificate is not trusted: start the game with --server-ca and the server's certificate";

struct Error {
    ErrorCode code = ErrorCode::Unreachable;
    std::string message; ///< Fit to show to a player.
    std::string report;  ///< The call's name, the message and the details. Contains "banned" for a ban.
    /// For a ban: reason -> {its end as "yyyy-MM-ddTHH:mm:ss" in UTC, or "Indefinite"}.
    std::map<std::string, std::vector<std::string>> details;
};

template <class... Answer>
using OnSuccess = std::function<void(const Answer&...)>;
using OnError = std::function<void(const Error&)>;

/// What a service that keeps its data on this device did about damage to it, for the player to be told.
struct DataNotice {
    enum class Kind {
        Restored,    ///< The data was damaged, and its newest sound copy, of `copyTime`, stands in its place.
        Replaced,    ///< The data was damaged and had no sound copy: the player starts with a new account.
        DamagedInUse ///< A request met damage; the next start puts a copy in place of the data.
    };

    Kind kind = Kind::Restored;
    std::optional<TimePoint> copyTime;
    std::string keptAs; ///< Where the damaged data was kept; empty when it stays where it was.
};

// Accounts and player data

/// Names a player as the owner of files, items and tickets. Its id is not the player id; both are 16 characters.
struct EntityKey {
    std::string id;
    std::string type;
};

struct SignIn {
    std::string playerId;
    EntityKey entity;
    bool newlyCreated = false;
    std::optional<TimePoint> previousSignIn;
    std::string serviceId; ///< 32 hexadecimal digits that name the service's database, whatever its address.
};

struct Account {
    std::string playerId;
    EntityKey entity;
    std::optional<std::string> displayName;
    bool banned = false;
};

enum class Permission { Private, Public };

struct DataRecord {
    std::string value;
    TimePoint lastUpdated;
};

using DataMap = std::map<std::string, DataRecord>;

/// A curator's own player data holds "1" under this key. Only the operator can set it.
inline constexpr const char* curatorKey = "curator";

struct Follow {
    std::string playerId;
    std::optional<std::string> displayName;
};

struct FileInfo {
    std::string name;
    std::string downloadAddress; ///< A secret that expires: never log or store it.
};

// Currencies

/// Balances by currency code: "CN", "XP", "CR", "SS" and "SF", always all five.
using Inventory = std::map<std::string, int>;

struct CurrencyChange {
    std::string currency;
    int amount = 0;        ///< Never negative.
    std::string requestId; ///< Optional, from `newRequestId()`: changes sent with the same id are applied once.
};

// Catalog

/// The language key under which every title and description is kept.
inline constexpr const char* neutralLanguage = "NEUTRAL";

/// The language-neutral entry of a title or description; empty when there is none.
inline std::string neutralText(const TextMap& texts) {
    const auto found = texts.find(neutralLanguage);
    return found == texts.end() ? std::string() : found->second;
}

/// What filters reach as `DisplayProperties/<field>`. The meaning of most fields depends on the content type.
struct DisplayProperty {
    std::string levelCode;
    std::string creatorDisplayName;
    std::string creatorAccountID;
    std::string propertyOne;
    std::string propertyTwo;
    std::string levelTitle;
    std::string levelObjects;
    double version = 0;
    double category = 0;
    double category2 = 0;
    double categoryIndex = 0;
    double prize = 0;
    std::string hintCode;
};

enum class ModerationStatus { NotSet = 0, Awaiting = 1, Approved = 2, Rejected = 3 };

struct NewItem {
    std::string type = "ugc";
    std::string contentType;
    TextMap title;
    TextMap description;
    DisplayProperty displayProperties;
    bool hidden = false;
    std::optional<ModerationStatus> moderation; ///< Heeded for curators only; else the server setting decides.
    bool publish = true;
};

struct Item {
    std::string id;
    std::string type;
    std::string contentType;
    TextMap title;
    TextMap description;
    DisplayProperty displayProperties;
    std::string creatorEntityId;
    TimePoint creationDate;
    TimePoint lastModifiedDate;
    int ratingCount = 0;
    ModerationStatus moderation = ModerationStatus::NotSet;
};

struct SearchRequest {
    std::string text; ///< The title to match; empty matches any.
    std::string filter;
    std::string orderBy;
    std::optional<int> count; ///< 10 when absent; 200 at most.
    std::string continuationToken;
};

struct SearchPage {
    std::vector<Item> items;
    std::string continuationToken; ///< Empty unless more items match.
};

// Statistics

struct BoardRow {
    std::string playerId;
    std::optional<std::string> displayName;
    int position = 0; ///< From 0.
    int value = 0;
};

struct Board {
    std::vector<BoardRow> rows; ///< Highest value first.
    std::uint32_t version = 0;  ///< The version that was read. The first is 1.
};

// Rooms and matchmaking

struct SharedGroup {
    DataMap data;
    std::vector<std::string> members; ///< Player ids in the order of joining.
};

/// What a player files with a ticket, and what the others read back from the match.
struct PlayerAttributes {
    int roomIndex = 0;
    std::string nickname;
    std::string skin;
    int rank = 0;
};

struct TicketRequest {
    EntityKey creator;
    PlayerAttributes attributes;
    std::string queue;
    int giveUpAfterSeconds = 60;
};

struct Ticket {
    std::string status;  ///< "WaitingForMatch", "Matched" or "Canceled".
    std::string matchId; ///< Set once matched.
};

struct MatchMember {
    std::string entityId;
    PlayerAttributes attributes;
};

struct Match {
    std::vector<MatchMember> members; ///< Two, in the same order for both; the first hosts.
};

// Testing

/// Makes calls of one name go wrong.
struct Fault {
    enum class Kind {
        Fail,  ///< The request never reaches the service; the error callback gets `code`.
        Drop,  ///< The service carries the request out but its answer is lost; the error callback gets `Unreachable`.
        Delay, ///< The service carries the request out; its answer is held back for `frames` deliveries.
    };

    Kind kind = Kind::Fail;
    std::optional<int> times; ///< How many calls it strikes; all of them when absent.
    ErrorCode code = ErrorCode::Unreachable;
    int frames = 0;
};

} // namespace pinvale::online
