#pragma once

#include <string>
#include <string_view>

/// Tokens, hashes and signatures, all as 64 hexadecimal digits.
namespace pinvale::service {

std::string randomToken();

/// SHA-256. Device ids and tokens are random, so a plain hash protects them in the database.
std::string digest(std::string_view text);

std::string sign(std::string_view key, std::string_view text);

/// Takes the same time wherever the texts differ.
bool sameSecret(std::string_view a, std::string_view b);

} // namespace pinvale::service
