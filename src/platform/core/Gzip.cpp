/*
 * Compresses to gzip in one call, and unpacks gzip or zlib streams piece by piece. Both directions
 * read straight from the caller's bytes, and a guard made once zlib is set up frees its state on
 * every way out. The two unpacking functions share one loop and differ in the header they expect
 * and the name in the error.
 */
#include "platform/core/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <fmt/format.h>

#include <array>
#include <memory>
#include <new>

namespace pinvale {
namespace {

// Adding 16 makes zlib write and expect a gzip header and trailer in place of its own.
constexpr int gzipWindowBits = 16 + MAX_WBITS;
constexpr int memoryLevel = 8;

z_stream streamOver(std::string_view input) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

void setOutput(z_stream& stream, char* data, std::size_t size) {
    stream.next_out = reinterpret_cast<Bytef*>(data);
    stream.avail_out = static_cast<uInt>(size);
}

} // namespace

std::string gzip(std::string_view bytes) {
    z_stream stream = streamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, memoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> release(&stream, deflateEnd);
    // The bound is an upper limit for this stream's settings, so a single call with Z_FINISH has
    // room to complete. It is asked after the setup because it depends on those settings.
    std::string output(deflateBound(&stream, bytes.size()), '\0');
    setOutput(stream, output.data(), output.size());
    deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    return output;
}

namespace {

Result<std::string> unpack(std::string_view bytes, std::size_t maxBytes, int windowBits, std::string_view kind) {
    z_stream stream = streamOver(bytes);
    if (inflateInit2(&stream, windowBits) != Z_OK) throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> release(&stream, inflateEnd);
    std::string output;
    std::array<char, 16384> chunk{};
    for (int status = Z_OK; status != Z_STREAM_END;) {
        setOutput(stream, chunk.data(), chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        // A cut stream ends here too: with no input left, inflate makes no progress and returns
        // Z_BUF_ERROR.
        if (status != Z_OK && status != Z_STREAM_END) return Failure{fmt::format("not a whole {} stream", kind)};
        // Tested before the piece is appended, so the output never grows past the limit and the
        // excess unpacked is at most one chunk. Exactly `maxBytes` is allowed.
        if (stream.total_out > maxBytes) return Failure{fmt::format("the {} stream holds too much", kind)};
        // avail_out is the room left over, so the difference is what this turn wrote.
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    return output;
}

} // namespace

Result<std::string> gunzip(std::string_view bytes, std::size_t maxBytes) {
    return unpack(bytes, maxBytes, gzipWindowBits, "gzip");
}

Result<std::string> unzlib(std::string_view bytes, std::size_t maxBytes) {
    return unpack(bytes, maxBytes, MAX_WBITS, "zlib");
}

} // namespace pinvale
