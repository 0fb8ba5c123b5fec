#include "service/Server.h"

#include <httplib.h>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "service/ConnectionGate.h"
#include "service/Refusal.h"
#include "service/Routes.h"
#include "service/Service.h"
#include "service/wire/Records.h"

namespace pinvale::service {
namespace {

namespace http = wire::http;
using HandlerResponse = httplib::Server::HandlerResponse;

/// An open connection holds a thread, so this is the number of players served at the same moment.
constexpr std::size_t threadCount = 128;
constexpr std::size_t requestsPerConnection = 10'000;
/// Between two reads or two writes of a request in hand.
constexpr std::chrono::seconds socketTimeout{5};

int statusOf(ErrorCode code) {
    switch (code) {
    case ErrorCode::Unreachable:
        return 500;
    case ErrorCode::NotSignedIn:
        return 401;
    case ErrorCode::Forbidden:
    case ErrorCode::Banned:
        return 403;
    case ErrorCode::NotFound:
        return 404;
    case ErrorCode::Conflict:
    case ErrorCode::NameTaken:
    case ErrorCode::FileOperationPending:
        return 409;
    case ErrorCode::LimitReached:
        return 429;
    default:
        return 400;
    }
}

void respond(httplib::Response& response, const wire::Reply& reply) {
    response.status = reply.error ? statusOf(reply.error->code) : http::ok;
    response.set_content(reply.error ? wire::encode(*reply.error) : reply.answer, http::contentType);
}

void turnAway(httplib::Response& response, ErrorCode code, const char* message) {
    respond(response, {.error = Refusal(code, message).toError("request")});
    response.set_header("Connection", "close");
}

/// Empty unless the path names a known call.
std::string callOf(const httplib::Request& request) {
    if (!request.path.starts_with(http::callPath)) return "";
    std::string name = request.path.substr(http::callPath.size());
    return findRoute(name) ? name : "";
}

std::string sessionTokenOf(const httplib::Request& request) {
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(http::bearerPrefix) ? header.substr(http::bearerPrefix.size()) : "";
}

/// Runs before a body is read: the library would read that of an unknown route without any limit.
HandlerResponse screen(const httplib::Request& request, httplib::Response& response) {
    if (request.method != "POST" || callOf(request).empty()) {
        turnAway(response, ErrorCode::NotFound, "There is no such call");
    } else if (!request.get_header_value("Content-Type").starts_with(http::contentType)) {
        turnAway(response, ErrorCode::Invalid, "The body must be JSON");
    } else {
        return HandlerResponse::Unhandled;
    }
    return HandlerResponse::Handled;
}

/// The nearest address that the proxy saw, which is the last of the list: the caller may have written the others. What
/// does not look like an address is ignored.
std::string forwardedFor(const httplib::Request& request) {
    const std::string list = request.get_header_value("X-Forwarded-For");
    const std::string last = trim(list.substr(list.find_last_of(',') + 1));
    const bool isAddress = !last.empty() && last.find_first_not_of("0123456789abcdefABCDEF.:") == std::string::npos;
    return isAddress ? last : "";
}

std::unique_ptr<httplib::Server> makeHttpServer(const ServerOptions& options) {
    if (options.certificate.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.key.c_str());
    if (!server->is_valid()) {
        throw std::runtime_error(
            fmt::format("cannot use the certificate {} with the key {}: they are unreadable, not PEM, "
                        "or not a pair",
                        options.certificate.string(), options.key.string()));
    }
    return server;
}

/// The library's pool of workers, behind a gate that keeps slow connections off them.
class GatedPool : public httplib::TaskQueue {
public:
    GatedPool(int port, const ConnectionLimits& limits, bool encrypted)
        : workers_(threadCount), gate_(port, limits, http::keepAlive, !encrypted, [this](ConnectionGate::Task task) {
              workers_.enqueue(std::move(task));
          }) {}

    void enqueue(std::function<void()> task) override { gate_.admit(std::move(task)); }

    void shutdown() override {
        gate_.close();
        workers_.shutdown();
    }

    ConnectionGate& gate() { return gate_; }

private:
    httplib::ThreadPool workers_;
    ConnectionGate gate_;
};

} // namespace

class Server::Listener {
public:
    /// The port is taken before the database is opened, so that a start that fails leaves no database behind.
    Listener(const ServerOptions& options, const Clock& clock)
        : clock_(clock), trustProxy_(options.trustProxy), http_(makeHttpServer(options)) {
        http_->set_tcp_nodelay(true);
        http_->set_keep_alive_max_count(requestsPerConnection);
        http_->set_keep_alive_timeout(http::keepAlive.count());
        http_->set_read_timeout(socketTimeout);
        http_->set_write_timeout(socketTimeout);
        http_->set_payload_max_length(wire::maxRequestBytes);
        http_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            gate_.load()->headRead(request.remote_addr, request.remote_port);
            return isHealthCheck(request) ? answerHealthCheck(response) : screen(request, response);
        });
        http_->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
            gate_.load()->answered(request.remote_addr, request.remote_port);
            logRequest(request, response);
        });
        http_->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& readBody) { serve(request, response, readBody); });

        const bool isIpv6 = options.host.find(':') != std::string::npos;
        url = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                          isIpv6 ? '[' + options.host + ']' : options.host, bind(options.host, options.port));
        try {
            service_ = std::make_unique<Service>(options.database, options.startingData, clock.now(),
                                                 DatabaseLock::Kind::Sole);
        } catch (...) {
            close(socket_); // The library closes it only once it has been listening.
            throw;
        }
        http_->new_task_queue = [this, port = bound_, limits = options.connections,
                                 encrypted = !options.certificate.empty()] {
            auto* pool = new GatedPool(port, limits, encrypted);
            gate_ = &pool->gate();
            return pool;
        };
        thread_ = std::thread([this] { http_->listen_after_bind(); });
        // Until then, a request to stop would be ignored.
        while (!http_->is_running()) std::this_thread::yield();
    }

    ~Listener() {
        http_->stop();
        thread_.join();
    }

    std::string url;
    std::unique_ptr<Service> service_;

private:
    std::string addressOf(const httplib::Request& request) const {
        const std::string forwarded = trustProxy_ ? forwardedFor(request) : "";
        return forwarded.empty() ? request.remote_addr : forwarded;
    }

    /// Nothing that the caller wrote is logged: it may be a secret, or a forged line.
    void logRequest(const httplib::Request& request, const httplib::Response& response) const {
        const std::string call = callOf(request);
        logging::info("{} {} {}", addressOf(request), call.empty() ? "-" : call, response.status);
    }

    static bool isHealthCheck(const httplib::Request& request) {
        return request.method == "GET" && request.path == http::healthPath;
    }

    HandlerResponse answerHealthCheck(httplib::Response& response) {
        if (service_->isReadable()) {
            response.status = http::ok;
        } else {
            turnAway(response, ErrorCode::Unreachable, "The database cannot be read");
            response.status = http::unavailable;
        }
        return HandlerResponse::Handled;
    }

    /// The library's defaults would let two servers share a port, and keep only five connections waiting.
    int bind(const std::string& host, int port) {
        http_->set_socket_options([this](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            socket_ = socket;
        });
        bound_ = port == 0 ? http_->bind_to_any_port(host) : http_->bind_to_port(host, port) ? port : -1;
        if (bound_ < 0 || listen(socket_, SOMAXCONN) != 0) {
            throw std::runtime_error(fmt::format("cannot listen on {} port {}", host, port));
        }
        return bound_;
    }

    void serve(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& readBody) {
        // Counted here, because the library's limit does not hold for chunked or compressed bodies.
        std::string body;
        const bool complete = readBody([&](const char* data, std::size_t size) {
            return body.append(data, size).size() <= wire::maxRequestBytes;
        });
        if (!complete) return turnAway(response, ErrorCode::Invalid, "The request is too large or incomplete");
        respond(response, service_->handle({callOf(request), sessionTokenOf(request), std::move(body), clock_.now(),
                                            addressOf(request)}));
    }

    const Clock& clock_;
    bool trustProxy_;
    std::unique_ptr<httplib::Server> http_;
    socket_t socket_ = INVALID_SOCKET;
    int bound_ = -1;
    std::atomic<ConnectionGate*> gate_ = nullptr;
    std::thread thread_;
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

} // namespace pinvale::service
