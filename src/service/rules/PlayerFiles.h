#pragma once

#include "service/rules/Context.h"
#include "service/wire/Codec.h"

/// Each player's named files. They are rows of the database: a name is a key, never a path.
namespace pinvale::service::playerFiles {

std::vector<online::FileInfo> list(Context& context, const online::EntityKey& owner);
wire::Bytes download(Context& context, const std::string& address);

std::string startUpload(Context& context, const online::EntityKey& owner, const std::string& name);
void upload(Context& context, const std::string& address, const wire::Bytes& content);
void finalizeUpload(Context& context, const online::EntityKey& owner, const std::string& name);
void abortUpload(Context& context, const online::EntityKey& owner, const std::string& name);

} // namespace pinvale::service::playerFiles
