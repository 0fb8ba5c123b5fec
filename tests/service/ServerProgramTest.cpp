/*
 * Runs the server program as a child process and judges it from outside: by the answers that
 * remote clients get from the address in its log, by its `admin` command run as a second process
 * on the same database, and by how it takes signals. The cases are a kill amid writes,
 * administration while serving, a server that falls silent, and TLS. Each test has a temporary
 * folder of its own, so a server started again within one test finds the data that the first left.
 */
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "service/ServerProgram.h"
#include "service/wire/Message.h"

namespace pinvale::test {
using enum ErrorCode;
namespace wire = service::wire;

// Four clients queue 2000 one-coin calls each, and the server is killed once some outcomes are in.
// After a restart the balance must hold each coin that was acknowledged.
TEST_F(ServerProgram, LosesNoAcknowledgedWriteWhenKilled) {
    constexpr int writers = 4, writesEach = 2000;
    int acknowledged = 0;
    {
        Process server = start();
        std::vector<Device> devices;
        // The clients share one device id and so one account, which lets a single balance be
        // compared with the total of `acknowledged`.
        for (int i = 0; i < writers; ++i) devices.push_back(signedIn(service::connectRemote(server.url()), "phone"));
        int failed = 0;
        for (int i = 0; i < writers * writesEach; ++i) {
            devices[i % writers].api->addCurrency(
                coins(1), [&](int) { ++acknowledged; }, [&](auto&) { ++failed; });
        }
        // Delivers only the first client's answers; those of the others are counted when they
        // settle. Failures count too, so a server that refuses the calls cannot keep this loop
        // going for ever.
        for (; acknowledged + failed < 50; std::this_thread::sleep_for(1ms)) devices[0].api->deliverAnswers();
        server.signal(SIGKILL);
        // Counts what is still open: answers that arrived before the kill, and failures for the
        // calls that it cut off.
        std::ranges::for_each(devices, &Device::settle);
        ASSERT_GE(acknowledged, 50);
        // Had all 8000 calls been answered before the signal, the test would show nothing about a
        // kill.
        ASSERT_GT(failed, 0) << "the kill came too late";
    }
    // The first process was reaped at the end of the block above, so the two servers never have
    // the database open together.
    const Process server = start();
    const int balance = signedIn(service::connectRemote(server.url()), "phone").coins();
    EXPECT_GE(balance, acknowledged);
    // Leaves room for one write per client that was stored while its answer was lost: with 1000
    // acknowledged, 1000 to 1004 passes.
    EXPECT_LE(balance, acknowledged + writers);
}

TEST_F(ServerProgram, IsAdministeredWhileRunningAndStopsCleanly) {
    Process server = start();
    // The device id is a word that can be searched for in the server's log at the end.
    const Device ann = signedIn(service::connectRemote(server.url()), "secret-device");
    ann.call(&Api::setDisplayName, "Ann");
    ann.call(&Api::reportItem, ann.publish(ann.level("a")).id, "rude\x1b", 1);

    EXPECT_EQ(admin({"set", "multiplayerEnabled", "-2"}), 0);
    // The setting was changed by another process, yet the running server must give the new value
    // without a restart.
    EXPECT_EQ(ann.call(&Api::getSettings).at("multiplayerEnabled"), "-2");
    EXPECT_EQ(admin({"curator", "Ann"}), 0);
    EXPECT_EQ(admin({"player-key", ann.id, "verificationColor", "120"}), 0);
    const auto data = ann.call(&Api::getPlayerData, ann.id);
    EXPECT_EQ(data.at(online::curatorKey).value, "1");
    EXPECT_EQ(data.at("verificationColor").value, "120");
    EXPECT_EQ(admin({"reports"}), 0);
    // Each admin run empties admin.log first, so this is the output of `reports` alone. The raw
    // string matches a backslash followed by x1b: the escape byte in the reason must be printed as
    // text, not sent to the terminal.
    EXPECT_THAT(*readFile(folder / "admin.log"), HasSubstr(R"("rude\x1b")"));
    EXPECT_NE(admin({"ban", "Nobody", "spam"}), 0);
    EXPECT_EQ(admin({"ban", "Ann", "spam", "--days", "2"}), 0);
    EXPECT_EQ(ann.refusal(&Api::signIn, titleId, "secret-device", true), Banned);
    EXPECT_EQ(admin({"unban", "Ann"}), 0);
    EXPECT_EQ(ann.refusal(&Api::signIn, titleId, "secret-device", true), std::nullopt);

    server.signal(SIGTERM);
    // Waiting comes before reading the log, which is complete once the process has ended. The
    // status is the raw one of waitpid, so death by the signal itself would not give 0.
    EXPECT_EQ(server.wait(), 0);
    EXPECT_THAT(server.output(), HasSubstr("signIn 200"));
    EXPECT_THAT(server.output(), testing::Not(testing::ContainsRegex("secret-device|[0-9A-F]{64}")));
}

TEST_F(ServerProgram, ASilentServerTimesOut) {
    const Process server = start();
    const Device ann = signedIn(service::connectRemote(server.url(), {.timeout = 1s}), "phone");
    server.pause();
    int unreachable = 0;
    const auto began = std::chrono::steady_clock::now();
    // The calls are all made before any is waited for. Twenty timeouts of 1 s in a row would take
    // about 20 s, which the limit of 10 s below rules out.
    for (int i = 0; i < 20; ++i)
        ann.api->getTime({}, [&](const Error& error) { unreachable += error.code == Unreachable; });
    ann.settle();
    EXPECT_GE(unreachable, 19) << "a stopped server answers no call";
    EXPECT_LT(std::chrono::steady_clock::now() - began, 10s) << "timeouts must not add up";
    // Once resumed, the server must answer the same client, still signed in.
    server.signal(SIGCONT);
    EXPECT_EQ(ann.coins(), 0);
}

namespace {

/// Whether an answer over TLS to `port` ends with the TLS close, rather than with the connection simply cut.
bool endsWithTheTlsClose(int port) {
    // OpenSSL's default for a client context checks no certificate, so the self-signed one does
    // not end the handshake here. `tls` is declared second and is therefore freed before its
    // context.
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)},
                        .sin_zero = {}};
    bool closed = false;
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        SSL_set_fd(tls.get(), connection);
        // `Connection: close` asks the server to end the connection after its answer; the read
        // loop below runs until it does.
        const std::string request =
            fmt::format("GET {} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", wire::http::healthPath);
        if (SSL_connect(tls.get()) == 1 && SSL_write(tls.get(), request.data(), static_cast<int>(request.size())) > 0) {
            char bytes[4096];
            int read = 0;
            while ((read = SSL_read(tls.get(), bytes, sizeof bytes)) > 0) {
            }
            // OpenSSL reports this code only when the peer has sent its closing alert; a bare end
            // of the TCP connection gives another error.
            closed = SSL_get_error(tls.get(), read) == SSL_ERROR_ZERO_RETURN;
        }
    }
    ::close(connection);
    return closed;
}

} // namespace

TEST_F(ServerProgram, HttpsChecksTheCertificate) {
    const std::string certificate = folder / "cert.pem", key = folder / "key.pem";
    // The certificate is self-signed and names only the address 127.0.0.1. `-nodes` leaves the key
    // without a passphrase, so the server can read it unattended.
    Process openssl(
        {"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-subj",
         "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1", "-out", certificate, "-keyout", key},
        folder / "openssl.log");
    ASSERT_EQ(openssl.wait(), 0);
    const Process server = start({"--cert", certificate, "--key", key});
    const auto signIn = [](const std::string& url, const std::string& trusted) {
        return Device{service::connectRemote(url, {.trustedCertificates = trusted})}.refusal(&Api::signIn, titleId, "x",
                                                                                             true);
    };
    EXPECT_EQ(signIn(server.url(), certificate), std::nullopt);
    EXPECT_EQ(signIn(server.url(), ""), Unreachable);
    // The certificate is trusted here, but localhost is not a name that it carries, so the host
    // check alone must fail.
    EXPECT_EQ(signIn(replaceAll(server.url(), "127.0.0.1", "localhost"), certificate), Unreachable);
    const auto plain = httplib::Client(replaceAll(server.url(), "https:", "http:")).Get(wire::http::healthPath);
    ASSERT_TRUE(plain) << "a plain request is answered";
    EXPECT_EQ(plain->status, 400);
    EXPECT_THAT(plain->body, HasSubstr("HTTPS"));
    EXPECT_THAT(server.output(), HasSubstr("] 127.0.0.1 - 400, plain HTTP to the HTTPS port"));
    EXPECT_TRUE(endsWithTheTlsClose(std::stoi(server.url().substr(server.url().rfind(':') + 1))));

    // In turn: no scheme, a wrong scheme, no host, a path, and a port beyond 65535. Each must
    // throw on connecting, before any call is made.
    for (const char* url : {"example.org", "ftp://host", "https://", "https://host/path", "http://host:99999999999"}) {
        EXPECT_THROW(service::connectRemote(url), std::invalid_argument) << url;
    }
}

} // namespace pinvale::test
