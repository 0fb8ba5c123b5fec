#include "service/Server.h"

#include <brotli/decode.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/http.hpp>
#include <boost/range/iterator_range.hpp>

#include <atomic>
#include <cstring>
#include <deque>
#include <fstream>
#include <thread>
#include <unordered_set>

#include "platform/core/Gzip.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "service/HttpApi.h"
#include "service/Service.h"
#include "service/wire/Message.h"
#include "service/wire/Records.h"

namespace pinvale::service {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using IoError = boost::system::error_code;
using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t requestsPerConnection = 10'000;
/// Between two reads, or two writes, of a request in hand.
constexpr std::chrono::seconds quietLimit{5};
/// The longest head of a request.
constexpr std::size_t maxHeadBytes = 16 * 1024;
/// A body is read in pieces of up to this much.
constexpr std::size_t bodyReadBytes = 64 * 1024;
/// How long a connection that is being closed may go on sending what the server will not read, so that the answer
/// before reaches its caller rather than being cut off by a reset.
constexpr std::chrono::seconds lingerLimit{2};
/// Open files kept for the database, its journals, the log and the listening socket.
constexpr rlim_t reservedFiles = 64;
/// After accepting failed, mostly for want of open files.
constexpr std::chrono::milliseconds acceptPause{50};
/// A connection past its address's share asks for a place this often, and this many times, before it is closed.
constexpr std::chrono::milliseconds placeWait{20};
constexpr int placeTries = 5;
constexpr std::string_view continueLine = "HTTP/1.1 100 Continue\r\n\r\n";

/// Threads that wait on the database; a write's sync is shared by those that queue behind it.
std::size_t workerCount() {
    constexpr unsigned fewest = 8, most = 64;
    return std::clamp(2 * std::thread::hardware_concurrency(), fewest, most);
}

/// Event loops, each holding a share of the connections. A single one spends most of its time in the system's sends
/// and receives and in waking workers, and under load each answer waits behind those of every other connection.
std::size_t loopCount() {
    constexpr unsigned fewest = 2, most = 4;
    return std::clamp(std::thread::hardware_concurrency() / 4, fewest, most);
}

/// Raises the soft limit of open files to the hard one, and returns how many connections that leaves room for.
std::size_t raiseOpenFilesLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) getrlimit(RLIMIT_NOFILE, &limit);
    }
    const rlim_t usable = limit.rlim_cur == RLIM_INFINITY ? std::numeric_limits<int>::max() : limit.rlim_cur;
    return usable > reservedFiles ? static_cast<std::size_t>(usable - reservedFiles) : 0;
}

std::string text(beast::string_view view) {
    return {view.data(), view.size()};
}

/// The last line of the header, which the proxy nearest the server wrote or added to.
std::string lastForwardedFor(const http::request_header<>& head) {
    std::string last;
    for (const auto& line : boost::make_iterator_range(head.equal_range("X-Forwarded-For"))) last = text(line.value());
    return last;
}

/// The whole answer to a plain HTTP request on the HTTPS port.
const std::string& plainHttpRefusal() {
    static const std::string answer = [] {
        const std::string body = wire::encode(Refusal(ErrorCode::Invalid, "This port speaks HTTPS").toError("request"));
        return fmt::format(
            "HTTP/1.1 400 Bad Request\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: "
            "close\r\n\r\n{}",
            wire::http::contentType, body.size(), body);
    }();
    return answer;
}

Result<std::string> unbrotli(std::string_view bytes, std::size_t maxBytes) {
    const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> state(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
    if (!state) throw std::bad_alloc();
    std::size_t inputLeft = bytes.size();
    const auto* input = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::string output;
    std::array<std::uint8_t, 16384> chunk{};
    for (;;) {
        std::size_t outputLeft = chunk.size();
        std::uint8_t* next = chunk.data();
        const auto result = BrotliDecoderDecompressStream(state.get(), &inputLeft, &input, &outputLeft, &next, nullptr);
        output.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - outputLeft);
        if (output.size() > maxBytes) return Failure{"the brotli stream holds too much"};
        if (result == BROTLI_DECODER_RESULT_SUCCESS) return output;
        if (result != BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) return Failure{"not a whole brotli stream"};
    }
}

bool isKnownEncoding(std::string_view encoding) {
    return encoding.empty() || encoding == "identity" || encoding == "gzip" || encoding == "deflate" ||
           encoding == "br";
}

/// The body as it was before the client packed it; it is measured as it unpacks.
Result<std::string> unpack(std::string body, std::string_view encoding) {
    if (encoding == "gzip") return gunzip(body, wire::maxRequestBytes);
    if (encoding == "deflate") return unzlib(body, wire::maxRequestBytes);
    if (encoding == "br") return unbrotli(body, wire::maxRequestBytes);
    return body;
}

/// Why a file cannot be used: it is absent or unreadable, or else what OpenSSL found in it.
std::string reasonAbout(const std::filesystem::path& file, const IoError& failure) {
    std::error_code absent;
    if (!std::filesystem::exists(file, absent)) return "there is no such file";
    if (!std::ifstream(file)) return std::strerror(errno);
    return failure.message();
}

asio::ssl::context tlsContext(const std::filesystem::path& certificate, const std::filesystem::path& key) {
    asio::ssl::context context(asio::ssl::context::tls_server);
    context.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                        asio::ssl::context::no_sslv3 | asio::ssl::context::no_compression);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    IoError failure;
    context.use_certificate_chain_file(certificate.string(), failure);
    if (failure) {
        throw std::runtime_error(fmt::format("cannot use the certificate chain {}: {}", certificate.string(),
                                             reasonAbout(certificate, failure)));
    }
    context.use_private_key_file(key.string(), asio::ssl::context::pem, failure);
    if (failure) {
        throw std::runtime_error(fmt::format("cannot use the key {}: {}", key.string(), reasonAbout(key, failure)));
    }
    if (SSL_CTX_check_private_key(context.native_handle()) != 1) {
        throw std::runtime_error(
            fmt::format("the key {} does not belong to the certificate {}", key.string(), certificate.string()));
    }
    return context;
}

/// The address as a caller would write it: an IPv4 address that reached an IPv6 socket in its own form.
std::string addressText(const asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
    }
    return address.to_string();
}

class OpenConnection {
public:
    virtual ~OpenConnection() = default;
    /// The server stops: a connection that has no request in hand is closed.
    virtual void stop() = 0;
    virtual bool isClosed() const = 0;
};

/// One event loop: a thread, and the connections that it holds from their acceptance to their close.
struct Loop {
    asio::io_context context{1};
    /// Keeps it running while it holds nothing, until the server stops.
    asio::executor_work_guard<asio::io_context::executor_type> serving = asio::make_work_guard(context);
    /// Only the loop's thread reads or changes it.
    std::unordered_set<OpenConnection*> open;
    std::thread thread;
};

/// What every connection shares; lives as long as the server.
struct Core {
    Core(const ConnectionLimits& limits, bool trustProxy)
        : limits(limits), gate(limits.perAddress, trustProxy), loops(loopCount()), workers(workerCount()) {}

    const ConnectionLimits limits;
    ConnectionGate gate;
    std::deque<Loop> loops;
    asio::thread_pool workers;
    std::unique_ptr<HttpApi> api;
    std::atomic<bool> stopping = false;
};

/// Runs on a worker. Empty for a request that is dropped unapplied, its connection being gone.
std::optional<HttpReply> work(Core& core, const OpenConnection& connection, HttpRequest& request,
                              const std::string& encoding, SteadyClock::time_point startBy) {
    try {
        if (connection.isClosed()) {
            HttpApi::log(request, wire::http::unavailable);
            return std::nullopt;
        }
        if (SteadyClock::now() > startBy) {
            return HttpApi::refuse(ErrorCode::Unreachable, "The server is too busy; try again later",
                                   wire::http::unavailable);
        }
        Result<std::string> body = unpack(std::move(request.body), encoding);
        if (!body) return HttpApi::refuse(ErrorCode::Invalid, "The request is too large or incomplete");
        request.body = std::move(*body);
        return core.api->reply(request);
    } catch (const std::exception& failure) {
        logging::error("serving a request failed: {}", failure.what());
        return HttpApi::refuse(ErrorCode::Unreachable, "The server has run into a problem", 500);
    }
}

/// One connection, from its acceptance to its close. Lives on its loop's thread, but for the request that a worker
/// serves. Its timer holds each phase to its deadline.
template <class Stream>
class Connection final : public OpenConnection, public std::enable_shared_from_this<Connection<Stream>> {
public:
    static constexpr bool encrypted = !std::is_same_v<Stream, tcp::socket>;

    template <class... StreamArguments>
    Connection(Core& core, Loop& loop, std::string peer, ConnectionGate::Pass pass,
               StreamArguments&&... streamArguments)
        : core_(core),
          loop_(loop),
          peer_(std::move(peer)),
          pass_(std::move(pass)),
          stream_(std::forward<StreamArguments>(streamArguments)...),
          timer_(loop.context) {
        request_.address = peer_;
    }

    void start() {
        loop_.open.insert(this);
        setDeadline(SteadyClock::now() + core_.limits.headDeadline);
        if constexpr (encrypted) {
            stream_.async_handshake(asio::ssl::stream_base::server, [self = shared()](const IoError& failure) {
                if (failure) return self->handshakeFailed(failure);
                self->readHead();
            });
        } else {
            readHead();
        }
    }

    void stop() override {
        if (phase_ == Phase::Idle || phase_ == Phase::Head) close();
    }

    bool isClosed() const override { return closed_; }

private:
    enum class Phase {
        Idle,    ///< After an answer, until the next request's first byte.
        Head,    ///< Until the end of a request's head.
        Body,    ///< Until the end of its body.
        Work,    ///< On a worker, or waiting for one.
        Write,   ///< Sending the answer.
        Closing, ///< Reading what is left, until the caller closes too.
    };

    std::shared_ptr<Connection> shared() { return this->shared_from_this(); }

    /// Logs why, unless the caller left without a word; a plain HTTP request is told to use HTTPS.
    void handshakeFailed(const IoError& failure) {
        if (closed_) return;
        if (failure == asio::error::eof || failure == asio::ssl::error::stream_truncated) return close();
        if (failure.category() != asio::error::get_ssl_category() ||
            ERR_GET_REASON(failure.value()) != SSL_R_HTTP_REQUEST) {
            logging::info("{} - TLS handshake failed: {}", peer_, failure.message());
            return close();
        }
        logging::info("{} - 400, plain HTTP to the HTTPS port", peer_);
        phase_ = Phase::Write;
        asio::async_write(socket(), asio::buffer(plainHttpRefusal()), [self = shared()](const IoError&, std::size_t) {
            if (!self->closed_) self->linger();
        });
    }

    tcp::socket& socket() { return beast::get_lowest_layer(stream_); }

    void readHead() {
        if constexpr (!encrypted) {
            // An idle connection waits with neither buffer nor parser until its next request begins. What arrived
            // before the wait began would not end it.
            if (phase_ == Phase::Idle && buffer_.size() == 0 && !hasArrived()) {
                buffer_.shrink_to_fit();
                return socket().async_wait(tcp::socket::wait_read, [self = shared()](const IoError& failure) {
                    if (self->closed_) return;
                    if (failure) return self->close();
                    self->beginHead();
                });
            }
        }
        beginHead();
    }

    /// Whether bytes, or the caller's close, wait to be read.
    bool hasArrived() {
        char byte = 0;
        return recv(socket().native_handle(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) >= 0 ||
               (errno != EAGAIN && errno != EWOULDBLOCK);
    }

    void beginHead() {
        if (phase_ == Phase::Idle && !encrypted) {
            setDeadline(*answeredAt_ + wire::http::keepAlive + core_.limits.headDeadline);
        }
        phase_ = Phase::Head;
        parser_.emplace();
        parser_->header_limit(maxHeadBytes);
        parser_->body_limit(wire::maxRequestBytes);
        read();
    }

    void read() {
        http::async_read_some(stream_, buffer_, *parser_,
                              [self = shared()](const IoError& failure, std::size_t) { self->onRead(failure); });
    }

    void onRead(const IoError& failure) {
        if (closed_) return;
        if (failure) return failed(failure);
        if (phase_ == Phase::Head) return parser_->is_header_done() ? onHead() : read();
        if (parser_->is_done()) return onBody();
        lastProgress_ = SteadyClock::now();
        read();
    }

    void onHead() {
        const auto now = SteadyClock::now();
        phase_ = Phase::Body;
        bodyEnd_ = now + core_.limits.bodyDeadline;
        const auto& head = parser_->get();
        version_ = head.version();
        keepAlive_ = head.keep_alive();
        const std::string target = text(head.target());
        request_ = {
            .method = text(head.method_string()),
            .path = target.substr(0, target.find('?')),
            .contentType = text(head[http::field::content_type]),
            .authorization = text(head[http::field::authorization]),
            .body = {},
            .address = core_.gate.callerOf(peer_, lastForwardedFor(head)),
        };
        encoding_ = toLower(text(head[http::field::content_encoding])); // Content codings ignore case.
        if (!core_.gate.moveTo(*pass_, request_.address)) {
            return respond(
                HttpApi::refuse(ErrorCode::LimitReached, "There are too many connections from your address", 429));
        }
        if (auto refusal = core_.api->screen(request_)) return respond(std::move(*refusal));
        if (!isKnownEncoding(encoding_)) {
            return respond(
                HttpApi::refuse(ErrorCode::Invalid, "The body's encoding is none of gzip, deflate and br", 415));
        }
        if (const auto length = parser_->content_length(); length && *length > bodyReadBytes) {
            buffer_.reserve(bodyReadBytes);
        }
        lastProgress_ = now;
        setDeadline(bodyEnd_, true);
        if (parser_->is_done()) return onBody();
        if (!beast::iequals(head[http::field::expect], "100-continue")) return read();
        asio::async_write(stream_, asio::buffer(continueLine), [self = shared()](const IoError& failure, std::size_t) {
            if (self->closed_) return;
            if (failure) return self->close();
            self->read();
        });
    }

    void onBody() {
        phase_ = Phase::Work;
        request_.body = std::move(parser_->get().body());
        parser_.reset();
        setDeadline(bodyEnd_);
        asio::post(core_.workers, [self = shared(), startBy = bodyEnd_] {
            auto reply = work(self->core_, *self, self->request_, self->encoding_, startBy);
            if (!reply) return;
            asio::post(self->loop_.context,
                       [self, reply = std::move(*reply)]() mutable { self->respond(std::move(reply)); });
        });
    }

    void failed(const IoError& failure) {
        if (failure.category() != http::make_error_code(http::error::need_more).category() ||
            failure == http::error::end_of_stream || failure == http::error::partial_message) {
            return close();
        }
        // The request breaks the protocol, or is too large.
        bodyEnd_ = SteadyClock::now() + core_.limits.bodyDeadline;
        const bool tooLarge = failure == http::error::body_limit || failure == http::error::header_limit ||
                              failure == http::error::buffer_overflow;
        respond(HttpApi::refuse(ErrorCode::Invalid, tooLarge ? "The request is too large or incomplete"
                                                             : "The request is not well-formed HTTP"));
    }

    void respond(HttpReply reply) {
        // Logged even when the connection has gone meanwhile: the call was served, and may have changed the database.
        HttpApi::log(request_, reply.status);
        if (closed_) return;
        // A body left unread would be taken for the next request: the connection ends with this answer.
        if (parser_ && !parser_->is_done()) reply.close = true;
        phase_ = Phase::Write;
        parser_.reset();
        keepAlive_ = keepAlive_ && !reply.close && ++served_ < requestsPerConnection && !core_.stopping;
        response_.emplace(static_cast<http::status>(reply.status), version_);
        if (!reply.body.empty()) response_->set(http::field::content_type, wire::http::contentType);
        response_->keep_alive(keepAlive_);
        if (keepAlive_) {
            const auto idle = encrypted ? wire::http::keepAlive + core_.limits.headDeadline : wire::http::keepAlive;
            response_->set(http::field::keep_alive,
                           fmt::format("timeout={}, max={}", std::chrono::ceil<std::chrono::seconds>(idle).count(),
                                       requestsPerConnection - served_));
        }
        response_->body() = std::move(reply.body);
        response_->prepare_payload();
        serializer_.emplace(*response_);
        lastProgress_ = SteadyClock::now();
        setDeadline(bodyEnd_, true);
        write();
    }

    void write() {
        http::async_write_some(stream_, *serializer_,
                               [self = shared()](const IoError& failure, std::size_t) { self->onWritten(failure); });
    }

    void onWritten(const IoError& failure) {
        if (closed_) return;
        if (failure) return close();
        lastProgress_ = SteadyClock::now();
        if (!serializer_->is_done()) return write();
        serializer_.reset();
        response_.reset();
        // A stop that came while the answer was sent ends the connection here, not after its next idle wait.
        if (!keepAlive_ || core_.stopping) return linger();
        request_ = {.address = peer_};
        encoding_.clear();
        phase_ = Phase::Idle;
        const auto now = SteadyClock::now();
        // Over TLS the first bytes of the next request cannot be told from none before they are decrypted.
        setDeadline(now + (encrypted ? wire::http::keepAlive + core_.limits.headDeadline : wire::http::keepAlive));
        answeredAt_ = now;
        readHead();
    }

    /// Closes its side, and reads until the caller closes too, so that the answer is not lost to a reset.
    void linger() {
        phase_ = Phase::Closing;
        setDeadline(SteadyClock::now() + lingerLimit);
        if constexpr (encrypted) {
            // The TLS close comes first, so that a client that checks for a clean end finds one.
            return stream_.async_shutdown([self = shared()](const IoError&) {
                if (self->closed_) return;
                self->closeSending();
            });
        }
        closeSending();
    }

    void closeSending() {
        IoError ignored;
        socket().shutdown(tcp::socket::shutdown_send, ignored);
        discard();
    }

    void discard() {
        thread_local std::array<char, 4096> sink; // What is discarded is never read: one for each loop.
        socket().async_read_some(asio::buffer(sink), [self = shared()](const IoError& failure, std::size_t) {
            if (self->closed_) return;
            if (failure) return self->close();
            self->discard();
        });
    }

    /// `quiet`: also closes the connection once it has made no progress for `quietLimit`.
    void setDeadline(SteadyClock::time_point end, bool quiet = false) {
        phaseEnd_ = end;
        quiet_ = quiet;
        armTimer(end);
    }

    void armTimer(SteadyClock::time_point at) {
        timer_.expires_at(quiet_ ? std::min(at, lastProgress_ + quietLimit) : at);
        timer_.async_wait([self = shared()](const IoError& failure) {
            if (!failure) self->onTimer();
        });
    }

    void onTimer() {
        if (closed_) return;
        const auto now = SteadyClock::now();
        if (timer_.expiry() > now) return; // Moved since it went off.
        if (quiet_ && lastProgress_ + quietLimit > now && phaseEnd_ > now) return armTimer(phaseEnd_);
        close();
    }

    void close() {
        if (closed_) return;
        closed_ = true;
        IoError ignored;
        socket().shutdown(tcp::socket::shutdown_both, ignored);
        socket().close(ignored);
        timer_.cancel();
        loop_.open.erase(this);
        pass_.reset();
    }

    Core& core_;
    Loop& loop_;
    const std::string peer_;
    std::optional<ConnectionGate::Pass> pass_;
    Stream stream_;
    asio::steady_timer timer_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::optional<http::response<http::string_body>> response_;
    std::optional<http::response_serializer<http::string_body>> serializer_;
    HttpRequest request_;
    std::string encoding_;
    Phase phase_ = Phase::Head;
    unsigned version_ = 11;
    bool keepAlive_ = false;
    bool quiet_ = false;
    std::atomic<bool> closed_ = false;
    std::size_t served_ = 0;
    SteadyClock::time_point phaseEnd_;
    SteadyClock::time_point bodyEnd_;
    SteadyClock::time_point lastProgress_;
    std::optional<SteadyClock::time_point> answeredAt_;
};

} // namespace

class Server::Listener {
public:
    /// The port is taken before the database is opened, so that a start that fails leaves no database behind.
    Listener(const ServerOptions& options, const Clock& clock)
        : core_(options.connections, options.trustProxy),
          capacity_(raiseOpenFilesLimit()),
          acceptor_(core_.loops.front().context),
          pause_(core_.loops.front().context),
          healthTimer_(core_.loops.front().context) {
        if (!options.certificate.empty()) tls_.emplace(tlsContext(options.certificate, options.key));
        const bool isIpv6 = options.host.find(':') != std::string::npos;
        url = fmt::format("{}://{}:{}", tls_ ? "https" : "http", isIpv6 ? '[' + options.host + ']' : options.host,
                          bind(options.host, options.port));
        service_ =
            std::make_unique<Service>(options.database, options.startingData, clock.now(), DatabaseLock::Kind::Sole);
        service_->checkWholeDatabase(options.database);
        core_.api = std::make_unique<HttpApi>(*service_, clock);
        core_.api->checkHealth();
        scheduleHealthCheck();
        accept();
        for (Loop& loop : core_.loops) loop.thread = std::thread([&loop] { loop.context.run(); });
    }

    ~Listener() {
        core_.stopping = true;
        asio::post(core_.loops.front().context, [this] { stopAccepting(); });
        for (Loop& loop : core_.loops) {
            asio::post(loop.context, [&loop] {
                for (OpenConnection* connection : std::vector(loop.open.begin(), loop.open.end())) connection->stop();
            });
            loop.serving.reset();
        }
        for (Loop& loop : core_.loops) loop.thread.join();
        core_.workers.join();
        // What the workers handed back after the loops ended, for connections that are gone.
        for (Loop& loop : core_.loops) {
            loop.context.restart();
            loop.context.run();
        }
    }

    std::string url;
    std::unique_ptr<Service> service_;
    std::size_t capacity() const { return capacity_; }

private:
    int bind(const std::string& host, int port) {
        IoError failure;
        tcp::endpoint endpoint;
        const auto address = asio::ip::make_address(host, failure);
        if (!failure) {
            endpoint = {address, static_cast<std::uint16_t>(port)};
        } else {
            tcp::resolver resolver(core_.loops.front().context);
            const auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::passive, failure);
            if (!failure && !found.empty()) endpoint = *found.begin();
            if (!failure && found.empty()) failure = asio::error::host_not_found;
        }
        if (!failure) acceptor_.open(endpoint.protocol(), failure);
        // Lets a restarted server take its port back at once; no two servers can share it.
        if (!failure) acceptor_.set_option(tcp::acceptor::reuse_address(true), failure);
        if (!failure) acceptor_.bind(endpoint, failure);
        if (!failure) acceptor_.listen(asio::socket_base::max_listen_connections, failure);
        if (failure)
            throw std::runtime_error(fmt::format("cannot listen on {} port {}: {}", host, port, failure.message()));
        return acceptor_.local_endpoint().port();
    }

    /// Each new connection goes to the next loop in turn.
    void accept() {
        Loop& loop = core_.loops[nextLoop_];
        nextLoop_ = (nextLoop_ + 1) % core_.loops.size();
        acceptor_.async_accept(loop.context, [this, &loop](const IoError& failure, tcp::socket socket) {
            if (core_.stopping) return;
            if (failure) {
                // Out of open files, most likely: the connections waiting are taken once some have closed.
                pause_.expires_after(acceptPause);
                return pause_.async_wait([this](const IoError& cancelled) {
                    if (!cancelled) accept();
                });
            }
            asio::post(loop.context, [this, &loop, socket = std::move(socket)]() mutable {
                if (!core_.stopping) admit(loop, std::move(socket));
            });
            accept();
        });
    }

    void scheduleHealthCheck() {
        healthTimer_.expires_after(HttpApi::healthPeriod);
        healthTimer_.async_wait([this](const IoError& cancelled) {
            if (cancelled || core_.stopping) return;
            asio::post(core_.workers, [this] {
                core_.api->checkHealth();
                asio::post(core_.loops.front().context, [this] {
                    if (!core_.stopping) scheduleHealthCheck();
                });
            });
        });
    }

    /// On the loop that is to hold the connection. The count of an address's connections can lag behind closes that
    /// another loop has yet to see, so one past its address's share waits a moment for a place before it is closed.
    void admit(Loop& loop, tcp::socket socket, int triesLeft = placeTries) {
        IoError failure;
        const tcp::endpoint peer = socket.remote_endpoint(failure);
        if (failure) return;
        std::string address = addressText(peer.address());
        auto pass = core_.gate.admit(address);
        if (!pass && triesLeft == 0) return; // Closed, as the socket goes.
        if (!pass) {
            auto wait = std::make_shared<asio::steady_timer>(loop.context, placeWait);
            auto held = std::make_shared<tcp::socket>(std::move(socket));
            return wait->async_wait([this, &loop, wait, held, triesLeft](const IoError& cancelled) {
                if (!cancelled && !core_.stopping) admit(loop, std::move(*held), triesLeft - 1);
            });
        }
        socket.set_option(tcp::no_delay(true), failure);
        if (tls_) {
            using Secure = asio::ssl::stream<tcp::socket>;
            std::make_shared<Connection<Secure>>(core_, loop, std::move(address), std::move(*pass), std::move(socket),
                                                 *tls_)
                ->start();
        } else {
            std::make_shared<Connection<tcp::socket>>(core_, loop, std::move(address), std::move(*pass),
                                                      std::move(socket))
                ->start();
        }
    }

    void stopAccepting() {
        IoError ignored;
        acceptor_.close(ignored);
        pause_.cancel();
        healthTimer_.cancel();
    }

    Core core_;
    std::size_t capacity_;
    std::optional<asio::ssl::context> tls_;
    tcp::acceptor acceptor_;
    asio::steady_timer pause_;
    asio::steady_timer healthTimer_;
    std::size_t nextLoop_ = 0;
};

Server::Server(const ServerOptions& options, const Clock& clock)
    : listener_(std::make_unique<Listener>(options, clock)) {}

Server::~Server() = default;

const std::string& Server::url() const {
    return listener_->url;
}

bool Server::createdDatabase() const {
    return listener_->service_->createdDatabase();
}

std::size_t Server::capacity() const {
    return listener_->capacity();
}

} // namespace pinvale::service
