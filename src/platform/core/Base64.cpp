/*
 * Converts between bytes and Base64 with OpenSSL's block coders, which write into a string sized
 * beforehand and then cut to its true length.
 */
#include "platform/core/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace pinvale {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int convert(decltype(&EVP_EncodeBlock) coder, std::string_view input, std::string& output) {
    return coder(reinterpret_cast<unsigned char*>(output.data()), reinterpret_cast<const unsigned char*>(input.data()),
                 static_cast<int>(input.size()));
}

} // namespace

std::string toBase64(std::string_view bytes) {
    // Four characters for each three bytes begun, and one for the terminator that OpenSSL writes:
    // a single byte needs 5, and the resize leaves 4.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(convert(EVP_EncodeBlock, bytes, text));
    return text;
}

Result<std::string> fromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL takes padding anywhere and counts it as data, so the shape is checked here.
    const std::size_t digits = std::min(packed.find_first_not_of(alphabet), packed.size());
    // All from the first character outside the alphabet counts as padding, so a stray one fails
    // the checks below.
    const std::size_t padding = packed.size() - digits;
    if (packed.size() % 4 != 0 || padding > 2 || packed.find_first_not_of('=', digits) != std::string::npos) {
        return Failure{"not Base64"};
    }
    std::string bytes(packed.size() / 4 * 3, '\0');
    convert(EVP_DecodeBlock, packed, bytes);
    // OpenSSL writes three bytes for each group, padded or not: "TQ==" gives three, and cutting
    // two leaves "M".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace pinvale
