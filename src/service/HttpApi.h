#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "platform/core/Clock.h"
#include "service/Refusal.h"

namespace pinvale::service {

class Service;

/// A request as the server has read it: the parts of its head that the calls use, and its body, unpacked.
struct HttpRequest {
    std::string method;
    std::string path; ///< Without the query.
    std::string contentType;
    std::string authorization;
    std::string body;
    std::string address; ///< The caller's, as the connection gate names it.
};

struct HttpReply {
    int status = 0;
    std::string body;   ///< JSON, or empty.
    bool close = false; ///< Whether the connection is to be closed after it.
};

/// The calls and the health check over HTTP: turns a request into its reply, and logs it. Knows nothing of sockets.
class HttpApi {
public:
    HttpApi(Service& service, const Clock& clock) : service_(service), clock_(clock) {}

    /// The reply to a request that needs neither its body nor the database: a refusal of one whose head shows that
    /// it is not a call or its body not JSON, or the health check's latest reading. Empty for a call, whose body is
    /// to be read and served. Cheap; runs on the server's event loop.
    std::optional<HttpReply> screen(const HttpRequest& head);

    /// Serves a call that passed `screen`. Runs on a worker: it may wait on the database.
    HttpReply reply(const HttpRequest& request);

    /// Checks the service's health again, for `screen` to answer with. Runs on a worker, every `healthPeriod`, so
    /// that health checks, however many, never wait on the database nor load it.
    void checkHealth();
    static constexpr std::chrono::seconds healthPeriod{1};

    /// Ends a request for a reason of the transport's (too large, too late), and closes its connection.
    static HttpReply refuse(ErrorCode code, const char* message, int status = 0);

    /// One line for each request that was answered, or dropped: nothing that the caller wrote but the call's name.
    static void log(const HttpRequest& request, int status);

private:
    Service& service_;
    const Clock& clock_;
    std::mutex healthMutex_;
    HttpReply health_; ///< The latest reading.
};

} // namespace pinvale::service
