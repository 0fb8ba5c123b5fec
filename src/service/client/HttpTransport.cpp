/*
 * Sends each request as an HTTP POST over one connection that is kept open between calls. The
 * constructor checks the URL before the client is built from it. `exchange` works towards a single
 * deadline, which bounds connecting, writing and reading alike. The ok status makes the body the
 * answer, and another status makes it an error if it can be read as one. Everything else throws, a
 * certificate that is not trusted as a Refusal with its reason.
 */
#include "service/client/HttpTransport.h"

#include <fmt/core.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <csignal>

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "service/Refusal.h"
#include "service/wire/Records.h"

namespace pinvale::service {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t maxReplyBytes = 64 << 20;

/// `url` without its closing slash. The library would take anything it cannot parse for a plain-text host.
std::string checkedOrigin(std::string url) {
    if (url.ends_with('/')) url.pop_back();
    const bool knownScheme = url.starts_with("http://") || url.starts_with("https://");
    const std::string authority = knownScheme ? url.substr(url.find("//") + 2) : "";
    const std::size_t hostEnd = authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':');
    const std::string host = authority.substr(0, hostEnd);
    const std::string port = authority.substr(host.size());
    // A port that is no number, or text after the bracket without a colon, becomes 0 and fails the
    // range below; a URL without a port skips that range.
    const int portNumber = port.starts_with(':') ? parseInt(port.substr(1)).value_or(0) : 0;

    if (host.empty() || authority.find_first_of("/?#@+ ") != std::string::npos ||
        (!port.empty() && (portNumber < 1 || portNumber > UINT16_MAX))) {
        throw std::invalid_argument("a server's URL is http://HOST[:PORT] or https://HOST[:PORT]");
    }
    return url;
}

/// Writing to a connection that the server has closed must be an error, not the end of the game.
void blockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    // The mask belongs to the calling thread, so `exchange` sets it on the thread that does the
    // writing.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

class HttpTransport final : public Transport {
public:
    HttpTransport(const std::string& url, const RemoteOptions& options)
        : origin_(checkedOrigin(url)),
          client_(origin_),
          timeout_(options.timeout),
          trustsOwnCertificates_(!options.trustedCertificates.empty()) {
        client_.set_keep_alive(true);
        client_.set_tcp_nodelay(true);
        client_.enable_server_certificate_verification(true);
        if (!options.trustedCertificates.empty()) client_.set_ca_cert_path(options.trustedCertificates.c_str());
    }

    wire::Reply exchange(const wire::Request& request, Instant queuedAt) override {
        require(request.arguments.size() <= wire::maxRequestBytes, ErrorCode::Invalid, "The request is too large");
        blockBrokenPipeSignal();
        // Reusing a connection just as the server closes it would lose the request.
        if (SteadyClock::now() - lastUsed_ > wire::http::keepAlive / 2) client_.stop();

        // Time spent waiting in the queue counts: with a timeout of 10 seconds, a request that
        // waited 4 has 6 left.
        const Instant deadline = queuedAt + timeout_;
        giveUpAt(deadline);
        std::string body;
        httplib::Request post = toHttp(request);
        // Takes the body piece by piece; returning false ends the transfer. The read timeout
        // bounds each wait alone, so a server that trickles its reply is stopped by the deadline
        // here.
        post.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
            body.append(data, size);
            return body.size() <= maxReplyBytes && SteadyClock::now() < deadline;
        };
        const httplib::Result result = client_.send(post);
        lastUsed_ = SteadyClock::now();

        if (result.error() == httplib::Error::SSLServerVerification) refuseUntrusted();
        if (!result) throw std::runtime_error(httplib::to_string(result.error()));
        if (result->status == wire::http::ok) return {std::move(body)};
        return {.error = errorIn(body, result->status)};
    }

private:
    /// Logged once: the game retries, and every attempt fails alike.
    [[noreturn]] void refuseUntrusted() {
        const long verified = client_.get_openssl_verify_result();
        // If the chain verified and the handshake was still refused, it was the host name that did
        // not match.
        const std::string reason = verified == X509_V_OK ? "its host name is not the one in the certificate"
                                                         : X509_verify_cert_error_string(verified);
        if (!std::exchange(untrustedLogged_, true)) {
            logging::error("the certificate of the server {} is not trusted: {}{}", origin_, reason,
                           trustsOwnCertificates_ ? "" : "; --server-ca FILE names a certificate to trust");
        }
        throw Refusal(ErrorCode::Unreachable, online::untrustedServerMessage, {{"certificate", {reason}}});
    }

    void giveUpAt(Instant deadline) {
        const auto left = deadline - SteadyClock::now();
        // What is left is handed to the client as its timeouts, so it must be a positive time.
        if (left < std::chrono::milliseconds(1)) throw std::runtime_error("timed out");
        client_.set_connection_timeout(left);
        client_.set_write_timeout(left);
        client_.set_read_timeout(left);
    }

    static httplib::Request toHttp(const wire::Request& request) {
        httplib::Request post;
        post.method = "POST";
        post.path = std::string(wire::http::callPath) + request.call;
        post.body = request.arguments;
        post.set_header("Content-Type", wire::http::contentType);
        // Signing in sends no token, and then the header is left out.
        if (!request.sessionToken.empty()) {
            post.set_header("Authorization", std::string(wire::http::bearerPrefix) + request.sessionToken);
        }
        return post;
    }

    /// A proxy in front of the server answers in words of its own.
    static online::Error errorIn(const std::string& body, int status) {
        try {
            // An unreadable body makes `decode` throw a Refusal, which is swallowed; that body,
            // like an error without a message, ends in the exception below with the bare status.
            if (auto error = wire::decode<online::Error>(body); !error.message.empty()) return error;
        } catch (const Refusal&) {
        }
        throw std::runtime_error(fmt::format("HTTP status {}", status));
    }

    // Declared before `client_`, which is built from it.
    std::string origin_;
    httplib::Client client_;
    std::chrono::milliseconds timeout_;
    bool trustsOwnCertificates_;
    bool untrustedLogged_ = false;
    Instant lastUsed_;
};

} // namespace

std::unique_ptr<Transport> makeHttpTransport(const std::string& url, const RemoteOptions& options) {
    return std::make_unique<HttpTransport>(url, options);
}

} // namespace pinvale::service
