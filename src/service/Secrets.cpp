/*
 * Makes random tokens, SHA-256 digests and HMAC-SHA-256 signatures with OpenSSL, each 32 bytes
 * written as hexadecimal, and compares secrets in constant time.
 */
#include "service/Secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace pinvale::service {
namespace {

using Block = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string toHex(const Block& block) {
    // Two digits a byte, padded with zero and in upper case: 10 becomes "0A". Stored or compared
    // texts must use the same case.
    return fmt::format("{:02X}", fmt::join(block, ""));
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

void check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the cryptography library failed");
}

} // namespace

std::string randomToken() {
    Block block;
    check(RAND_bytes(block.data(), block.size()) == 1);
    return toHex(block);
}

std::string digest(std::string_view text) {
    Block block;
    // `SHA256` returns a pointer, null on failure, which converts to the flag that `check` takes.
    check(SHA256(bytesOf(text), text.size(), block.data()));
    return toHex(block);
}

std::string sign(std::string_view key, std::string_view text) {
    Block block;
    check(HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), bytesOf(text), text.size(), block.data(),
               nullptr));
    return toHex(block);
}

bool sameSecret(std::string_view a, std::string_view b) {
    // The sizes are compared first because `CRYPTO_memcmp` reads that many bytes from both texts.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace pinvale::service
