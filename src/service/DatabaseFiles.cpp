/*
 * Builds a database under a temporary name and renames it into place once it is complete, and
 * turns away stores whose schema version or content is not usable.
 */
#include "service/DatabaseFiles.h"

#include <fmt/core.h>

#include "service/Refusal.h"
#include "service/store/Schema.h"

namespace pinvale::service {

std::filesystem::path withSuffix(std::filesystem::path file, const char* suffix) {
    return file += suffix;
}

void writeCopy(const std::filesystem::path& file, const std::function<void(Store&)>& copy,
               const std::function<void()>& beforeReplacing) {
    const auto partial = withSuffix(file, ".partial");
    removeDatabaseFiles(partial);
    try {
        {
            // The inner block ends the store's life before the rename, so the file is not moved
            // while this store still has it open.
            Store destination(partial);
            copy(destination);
        }
        beforeReplacing();
        std::filesystem::rename(partial, file);
    } catch (const Refusal&) {
        removeDatabaseFiles(partial);
        throw;
    } catch (const std::exception& failure) {
        removeDatabaseFiles(partial);
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), failure.what()));
    }
}

void requireSound(const std::filesystem::path& file, Store& store) {
    const int version = schemaVersion(store);
    require(version > 0 && version <= currentSchemaVersion(), ErrorCode::Invalid,
            file.string() + " is not a Pinvale database of this version");
    // At most one row comes back: "ok", or the first problem found, which goes into the message.
    const std::string check = store.query("PRAGMA quick_check(1)").text(0);
    require(check == "ok", ErrorCode::Invalid, file.string() + " is damaged: " + check);
}

} // namespace pinvale::service
