#pragma once

#include <filesystem>
#include <functional>

#include "service/store/Store.h"

// Whole database files: copies, checks, and the journals that SQLite keeps beside them.
namespace pinvale::service {

std::filesystem::path withSuffix(std::filesystem::path file, const char* suffix);

/// Makes `file` with `copy`, whole beside it first, so that `file` is never half written. `beforeReplacing` runs
/// just before the copy takes its place. A `Refusal` passes through; other failures throw naming `file`.
void writeCopy(
    const std::filesystem::path& file, const std::function<void(Store&)>& copy,
    const std::function<void()>& beforeReplacing = [] {});

/// Refuses, naming `file`, unless `store` holds a sound database of a schema that this version knows.
void requireSound(const std::filesystem::path& file, Store& store);

} // namespace pinvale::service
