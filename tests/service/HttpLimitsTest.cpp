#include <httplib.h>

#include <csignal>

#include "service/ServiceFixture.h"
#include "service/wire/Message.h"

namespace pinvale::test {
namespace {

namespace wire = service::wire;

enum class Encoding { Plain, Chunked, Compressed };

/// Whether a sign-in that is padded with blanks to `size` bytes is served.
bool signsIn(const std::string& url, std::size_t size, Encoding encoding) {
    std::string body = R"({"titleId":"A1B2C","deviceId":"phone","createAccount":true})";
    body.resize(size, ' ');
    const std::string path = std::string(wire::http::callPath) + "signIn";
    const auto inOneChunk = [&](std::size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size());
        sink.done();
        return true;
    };

    httplib::Client client(url);
    client.set_compress(encoding == Encoding::Compressed);
    const auto result = encoding == Encoding::Chunked ? client.Post(path, inOneChunk, wire::http::contentType)
                                                      : client.Post(path, body, wire::http::contentType);
    return result && result->status == wire::http::ok;
}

TEST(HttpLimits, ABodyIsMeasuredAsItUnpacks) {
    std::signal(SIGPIPE, SIG_IGN); // The server may hang up on a body that is still being sent.
    const TempFolder folder;
    const SystemClock clock;
    const service::Server server({.database = folder / "service.db"}, clock);

    for (const Encoding encoding : {Encoding::Plain, Encoding::Chunked, Encoding::Compressed}) {
        SCOPED_TRACE(static_cast<int>(encoding));
        EXPECT_FALSE(signsIn(server.url(), wire::maxRequestBytes + 1, encoding));
        EXPECT_TRUE(signsIn(server.url(), wire::maxRequestBytes, encoding));
    }
}

} // namespace
} // namespace pinvale::test
