/*
 * Runs a real server on a temporary database and checks how it treats HTTP itself: body size,
 * content types and codings, callers behind a proxy, and connections that stay open. Ordinary
 * requests go through the httplib client. Where the exact bytes matter, or the moment the server
 * hangs up, answerTo sends them over a plain socket and collects everything that comes back. The
 * proxy tests also read the captured log, because it shows which address the server took for the
 * caller.
 */
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <zlib.h>

#include <csignal>

#include "platform/core/Gzip.h"
#include "platform/core/Strings.h"
#include "service/ServiceFixture.h"
#include "service/wire/Message.h"
#include "support/LogCapture.h"

namespace pinvale::test {
namespace {

namespace wire = service::wire;

// The three differ in what the server learns beforehand: the full length, no length at all, or
// just the packed length, which for a body of blanks is tiny.
enum class Encoding { Plain, Chunked, Compressed };

/// Whether a sign-in that is padded with blanks to `size` bytes is served.
bool signsIn(const std::string& url, std::size_t size, Encoding encoding) {
    std::string body = R"({"titleId":"A1B2C","deviceId":"phone","createAccount":true})";
    // JSON allows blanks after the value, so the padded body remains a valid sign-in and size
    // alone decides. A size below the length of the text would cut it short.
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
    // A connection that the server drops gives no result and counts as not served, just like an
    // error status.
    return result && result->status == wire::http::ok;
}

TEST(HttpLimits, ABodyIsMeasuredAsItUnpacks) {
    std::signal(SIGPIPE, SIG_IGN); // The server may hang up on a body that is still being sent.
    const TempFolder folder;
    const SystemClock clock;
    const service::Server server({.database = folder / "service.db"}, clock);

    for (const Encoding encoding : {Encoding::Plain, Encoding::Chunked, Encoding::Compressed}) {
        SCOPED_TRACE(static_cast<int>(encoding));
        // The limit is inclusive: exactly maxRequestBytes is served and one byte more is not. The
        // larger body goes first, so the second sign-in also shows that the server still works
        // after a refusal.
        EXPECT_FALSE(signsIn(server.url(), wire::maxRequestBytes + 1, encoding));
        EXPECT_TRUE(signsIn(server.url(), wire::maxRequestBytes, encoding));
    }
}

/// What the server answers to `request`, sent as it stands, until it closes the connection.
std::string answerTo(const std::string& url, const std::string& request) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    // The port is whatever follows the last colon of the URL; the address is always the local
    // machine.
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)))),
                        .sin_addr = {htonl(INADDR_LOOPBACK)},
                        .sin_zero = {}};
    std::string answer;
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        send(connection, request.data(), request.size(), MSG_NOSIGNAL);
        char bytes[4096];
        // The loop ends when the server closes the connection, so a request without "Connection:
        // close" takes until the server itself gives up on it. If connecting fails, the answer
        // stays empty.
        for (ssize_t read = 0; (read = recv(connection, bytes, sizeof bytes, 0)) > 0;) answer.append(bytes, read);
    }
    close(connection);
    return answer;
}

TEST(HttpLimits, AJsonBodyNeedsNoContentTypeAndAnotherTypeIsNamedInTheRefusal) {
    const TempFolder folder;
    const SystemClock clock;
    const service::Server server({.database = folder / "service.db"}, clock);
    const std::string path = std::string(wire::http::callPath) + "signIn";
    const std::string body = R"({"titleId":"A1B2C","deviceId":"curl","createAccount":true})";
    httplib::Client client(server.url());

    // The library always names a type, so this request is written by hand.
    const std::string untyped = answerTo(
        server.url(), fmt::format("POST {} HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                                  path, body.size(), body));
    EXPECT_THAT(untyped, testing::StartsWith("HTTP/1.1 200 ")) << untyped;
    // Neither the case of the type nor a parameter behind it may matter.
    const auto withParameters = client.Post(path, body, "Application/JSON; charset=utf-8");
    ASSERT_TRUE(withParameters);
    EXPECT_EQ(withParameters->status, wire::http::ok);
    const auto form = client.Post(path, body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->status, 400);
    EXPECT_THAT(form->body, HasSubstr("Content-Type: application/json"));
}

/// Every player behind a proxy comes from its address: each is counted and logged by the one that the proxy names.
TEST(HttpLimits, BehindAProxyTheNearestForwardedAddressIsTheCaller) {
    const TempFolder folder;
    const SystemClock clock;
    const LogCapture log;
    const service::Server server(
        {.database = folder / "service.db", .connections = {.perAddress = 3}, .trustProxy = true}, clock);
    // Returns the client along with the status, because the connection counts against its address
    // for as long as the client lives. A status of 0 means that no answer came.
    const auto kept = [&](const char* forwardedFor) {
        auto client = std::make_unique<httplib::Client>(server.url());
        client->set_keep_alive(true);
        const auto result = client->Get(wire::http::healthPath, {{"X-Forwarded-For", forwardedFor}});
        return std::pair(std::move(client), result ? result->status : 0);
    };
    std::vector<std::unique_ptr<httplib::Client>> open;
    // Five connections from the local machine exceed the limit of 3, so they can all be served
    // only if each is counted by its forwarded address.
    for (const char* player : {"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.5"}) {
        auto [client, status] = kept(player);
        EXPECT_EQ(status, wire::http::ok) << player << " shares no limit with the others behind the proxy";
        open.push_back(std::move(client));
    }
    for (int i = 0; i < 3; ++i) open.push_back(kept("10.0.0.9").first);
    EXPECT_EQ(kept("10.0.0.9").second, 429) << "one player still has a share of its own";

    struct Case {
        httplib::Headers headers;
        std::string logged;
    };
    // The last address of the last header counts, as the nearest proxy added it; whatever stands
    // before it may be the caller's invention. If that entry is not an address, the connection's
    // own is logged, here 127.0.0.1.
    const std::vector<Case> cases{
        {{{"X-Forwarded-For", "6.6.6.6"}, {"X-Forwarded-For", "192.0.2.1, 10.1.1.1"}}, "10.1.1.1"},
        {{{"X-Forwarded-For", "1.2.3.4, 2001:db8::7"}}, "2001:db8::7"},
        {{{"X-Forwarded-For", "999.999.999.999"}}, "127.0.0.1"},
        {{{"X-Forwarded-For", std::string(3000, 'A')}}, "127.0.0.1"},
    };
    for (const Case& request : cases) {
        httplib::Client(server.url()).Post("/api/nothing", request.headers, "{}", wire::http::contentType);
        const std::vector<std::string> lines = split(log.text(), '\n', EmptyPieces::Drop);
        EXPECT_EQ(lines.back(), request.logged + " - 404") << request.headers.begin()->second.substr(0, 20);
    }
    // None of the rejected header values may show up anywhere in the log, not just in the last
    // line.
    EXPECT_THAT(log.text(), testing::Not(testing::AnyOf(HasSubstr("6.6.6.6"), HasSubstr("192.0.2.1"), HasSubstr("AAAA"),
                                                        HasSubstr("999."))));
}

/// A body that the server has no use for, as a health check's, ends its connection with the answer: its bytes are never
/// taken for a request of their own, which would be one that the proxy never saw, from whichever caller it names.
TEST(HttpLimits, AnUnreadBodyIsNeverTakenForTheNextRequest) {
    const TempFolder folder;
    const SystemClock clock;
    const LogCapture log;
    const service::Server server({.database = folder / "service.db", .trustProxy = true}, clock);
    const std::string inside =
        "POST /api/getTime HTTP/1.1\r\nHost: x\r\nX-Forwarded-For: 6.6.6.6\r\nContent-Length: 2\r\n\r\n{}";
    // Both are answered from the head alone: a health check, and a body in an encoding the server does not read.
    for (const auto& [head, status] :
         {std::pair{fmt::format("GET {} HTTP/1.1", wire::http::healthPath), 200},
          std::pair{fmt::format("POST {}getTime HTTP/1.1\r\nContent-Encoding: compress", wire::http::callPath), 415}}) {
        const std::string answer = answerTo(
            server.url(), fmt::format("{}\r\nHost: x\r\nX-Forwarded-For: 10.0.0.1\r\nContent-Length: {}\r\n\r\n{}",
                                      head, inside.size(), inside));
        EXPECT_THAT(answer, testing::StartsWith(fmt::format("HTTP/1.1 {} ", status))) << answer;
        // The search starts at 1 to pass over the status line at the very beginning; a second one
        // would mean that the inner request was answered too.
        EXPECT_EQ(answer.find("HTTP/1.1", 1), std::string::npos) << answer;
    }
    EXPECT_THAT(log.text(), testing::Not(HasSubstr("6.6.6.6"))) << log.text();
}

/// A zlib stream, which HTTP calls "deflate".
std::string deflated(const std::string& text) {
    // compressBound gives the largest size the result can have. compress then stores the real
    // size, and the rest is cut off.
    std::string packed(compressBound(text.size()), '\0');
    uLongf size = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
    packed.resize(size);
    return packed;
}

TEST(HttpLimits, ContentCodingsAreReadWhateverTheirCaseAndAKeptConnectionSaysForHowLong) {
    const TempFolder folder;
    const SystemClock clock;
    const service::Server server({.database = folder / "service.db"}, clock);
    const std::string body = R"({"titleId":"A1B2C","deviceId":"phone","createAccount":true})";
    for (const auto& [coding, packed] : {std::pair{"GZIP", gzip(body)}, std::pair{"deflate", deflated(body)}}) {
        SCOPED_TRACE(coding);
        const std::string answer =
            answerTo(server.url(), fmt::format("POST {}signIn HTTP/1.1\r\nHost: x\r\nContent-Encoding: {}\r\n"
                                               "Content-Length: {}\r\n\r\n{}",
                                               wire::http::callPath, coding, packed.size(), packed));
        EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200 ")) << answer;
        // The request does not ask to close, so the connection is kept and the answer has to name
        // the timeout. answerTo returns once the server has closed the idle connection.
        EXPECT_THAT(answer, HasSubstr("Keep-Alive: timeout=2, max=")) << answer;
    }
}

} // namespace
} // namespace pinvale::test
