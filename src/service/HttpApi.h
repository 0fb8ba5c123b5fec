#pragma once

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

    /// A refusal for a request whose head shows that it is not a call or its body not JSON; empty for one whose body
    /// is to be read and served. Cheap, and touches no database.
    std::optional<HttpReply> screen(const HttpRequest& head) const;

    /// Serves a request that passed `screen`. Runs on a worker: it may wait on the database.
    HttpReply reply(const HttpRequest& request);

    /// Ends a request for a reason of the transport's (too large, too late), and closes its connection.
    static HttpReply refuse(ErrorCode code, const char* message, int status = 0);

    /// One line for each request that was answered, or dropped: nothing that the caller wrote but the call's name.
    static void log(const HttpRequest& request, int status);

private:
    HttpReply answerHealthCheck();

    Service& service_;
    const Clock& clock_;
};

} // namespace pinvale::service
