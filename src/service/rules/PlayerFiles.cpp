/*
 * Stores named files in stages. startUpload reserves a row in uploads and hands out a secret
 * address, upload puts the content in that row, and finalizeUpload copies it to files and frees
 * the reservation, so readers see the former content until the last step; abortUpload frees it
 * without copying. Reading takes an address from list, which download checks by signing it again.
 */
#include "service/rules/PlayerFiles.h"

#include <fmt/core.h>

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "service/Secrets.h"

namespace pinvale::service::playerFiles {
namespace {

// The one file that a player's list shows to others.
constexpr const char* publicFile = "likesFileData";
constexpr std::size_t maxNameBytes = 64;
constexpr std::size_t maxFileBytes = 4 << 20;
constexpr int maxFiles = 16;
constexpr std::chrono::minutes addressLifetime{15};
constexpr const char* badAddress = "The address is unknown or has expired";

/// Signed rather than stored, so that listing files writes nothing.
std::string downloadAddress(const Context& context, std::int64_t file, std::int64_t expires) {
    // File 12 expiring at 900 gives 12/900/ and then the signature of 12/900, so neither number
    // can be changed alone.
    const std::string grant = fmt::format("{}/{}", file, expires);
    return grant + '/' + sign(context.signingKey, grant);
}

std::string playerOfEntity(Store& store, const online::EntityKey& entity) {
    const auto row = store.query("SELECT id FROM players WHERE entity = ?", {entity.id});
    require(row && entity.type == playerEntityType, ErrorCode::NotFound, "There is no such player");
    return row.text(0);
}

} // namespace

std::vector<online::FileInfo> list(Context& context, const online::EntityKey& owner) {
    const std::string playerId = playerOfEntity(context.store, owner);
    const std::int64_t expires = (context.now + addressLifetime).time_since_epoch().count();
    std::vector<online::FileInfo> files;
    auto row = context.store.query("SELECT name, serial FROM files WHERE player = ? AND (? OR name = ?) ORDER BY name",
                                   {playerId, playerId == context.caller.id, publicFile});
    for (; row; row.next()) files.push_back({row.text(0), downloadAddress(context, row.int64(1), expires)});
    return files;
}

wire::Bytes download(Context& context, const std::string& address) {
    const auto parts = split(address, '/');
    require(parts.size() == 3, ErrorCode::NotFound, badAddress);
    // A part that is no number becomes 0, and the address built from it differs from the one
    // given. Comparing the whole text also refuses other spellings of the same numbers.
    const std::int64_t file = parseInt64(parts[0]).value_or(0);
    const std::int64_t expires = parseInt64(parts[1]).value_or(0);
    require(sameSecret(address, downloadAddress(context, file, expires)) &&
                context.now.time_since_epoch().count() < expires,
            ErrorCode::NotFound, badAddress);
    return {context.store.query("SELECT content FROM files WHERE serial = ?", {file}).text(0)};
}

std::string startUpload(Context& context, const online::EntityKey& owner, const std::string& name) {
    requireOwnEntity(context, owner);
    require(!name.empty(), ErrorCode::Invalid, "The file name is missing");
    requireAtMost(name, maxNameBytes, "The file name");

    Store& store = context.store;
    // Expired reservations go first, or an abandoned one would keep blocking its name.
    store.run("DELETE FROM uploads WHERE expires <= ?", {context.now});
    std::string address = randomToken();
    // The address is stored only as a digest. The insert is ignored when this player already has a
    // reservation for the name, and the content stays NULL until upload.
    const int started = store.run("INSERT OR IGNORE INTO uploads VALUES (?, ?, ?, ?, NULL)",
                                  {context.caller.id, name, digest(address), context.now + addressLifetime});
    require(started == 1, ErrorCode::FileOperationPending, "Another upload of this file is pending");
    // The union counts a name in both tables once, so a player with 16 files can still replace
    // one. The new reservation is already included, so a 17th name is refused.
    const int names = store.count(
        "SELECT count(*) FROM (SELECT name FROM files WHERE player = ?1 UNION SELECT name FROM uploads WHERE player = "
        "?1)",
        {context.caller.id});
    require(names <= maxFiles, ErrorCode::LimitReached, "You have too many files");
    return address;
}

void upload(Context& context, const std::string& address, const wire::Bytes& content) {
    requireAtMost(content.data, maxFileBytes, "The file");
    // An address is the uploader's alone: whoever else learns it cannot fill the file.
    const int staged =
        context.store.run("UPDATE uploads SET content = ? WHERE address_hash = ? AND player = ? AND expires > ?",
                          {Blob{content.data}, digest(address), context.caller.id, context.now});
    require(staged == 1, ErrorCode::NotFound, badAddress);
}

void finalizeUpload(Context& context, const online::EntityKey& owner, const std::string& name) {
    requireOwnEntity(context, owner);
    // A reservation without content matches nothing and is refused. An existing file keeps its
    // serial, so addresses already handed out lead to the new content.
    const int replaced = context.store.run(
        "INSERT INTO files (player, name, content)"
        " SELECT player, name, content FROM uploads WHERE player = ? AND name = ? AND content IS NOT NULL"
        " ON CONFLICT DO UPDATE SET content = excluded.content",
        {context.caller.id, name});
    require(replaced == 1, ErrorCode::Invalid, "Nothing has been uploaded for this file");
    abortUpload(context, owner, name);
}

void abortUpload(Context& context, const online::EntityKey& owner, const std::string& name) {
    requireOwnEntity(context, owner);
    context.store.run("DELETE FROM uploads WHERE player = ? AND name = ?", {context.caller.id, name});
}

} // namespace pinvale::service::playerFiles
