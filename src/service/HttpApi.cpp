/*
 * Maps HTTP requests onto the service's calls and the outcomes back onto status codes and JSON
 * bodies. A request first meets `screen`, which answers health checks and requests that cannot be
 * calls; what passes goes to `reply`, which hands the service the call's name, token, body, time
 * and address. The health reading is the one piece of state that changes: `checkHealth` replaces
 * it and `screen` copies it, both under the mutex. `checkHealth` must run once before the first
 * health check, since the initial reading has status 0.
 */
#include "service/HttpApi.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "service/Routes.h"
#include "service/Service.h"
#include "service/wire/Codec.h"
#include "service/wire/Records.h"

namespace pinvale::service {
namespace {

namespace http = wire::http;

constexpr int notFound = 404;

// Several codes share a status, so a caller tells them apart by the encoded error in the body. A
// code without a case of its own becomes 400.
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
        return notFound;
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

HttpReply replyOf(const wire::Reply& reply) {
    return {reply.error ? statusOf(reply.error->code) : http::ok,
            reply.error ? wire::encode(*reply.error) : reply.answer};
}

/// Empty unless the path names a known call.
std::string callOf(const HttpRequest& request) {
    if (!request.path.starts_with(http::callPath)) return "";
    std::string name = request.path.substr(http::callPath.size());
    return findRoute(name) ? name : "";
}

bool isHealthCheck(const HttpRequest& request) {
    return request.method == "GET" && request.path == http::healthPath;
}

/// Whether a Content-Type names JSON, whatever its parameters.
bool isJson(std::string_view contentType) {
    // Without a semicolon, `find` gives `npos` and the whole text is kept. "Application/JSON ;
    // charset=utf-8" is cut to "Application/JSON ", then trimmed and lowered to
    // "application/json".
    const std::string type = toLower(trim(contentType.substr(0, contentType.find(';'))));
    return type == http::contentType;
}

std::string sessionTokenOf(const HttpRequest& request) {
    const std::string& header = request.authorization;
    // A missing or different prefix yields an empty token rather than a refusal here, because
    // `signIn` is served without a session.
    return header.starts_with(http::bearerPrefix) ? header.substr(http::bearerPrefix.size()) : "";
}

} // namespace

std::optional<HttpReply> HttpApi::screen(const HttpRequest& head) {
    if (isHealthCheck(head)) {
        const std::lock_guard lock(healthMutex_);
        return health_;
    }
    // A known call sent with another method gets the same 404 as an unknown one.
    if (head.method != "POST" || callOf(head).empty()) return refuse(ErrorCode::NotFound, "There is no such call");
    if (!head.contentType.empty() && !isJson(head.contentType)) {
        return refuse(ErrorCode::Invalid, "The body must be JSON, sent as Content-Type: application/json");
    }
    return std::nullopt;
}

HttpReply HttpApi::reply(const HttpRequest& request) {
    return replyOf(
        service_.handle({callOf(request), sessionTokenOf(request), request.body, clock_.now(), request.address}));
}

void HttpApi::checkHealth() {
    // The database is read before the lock is taken, so `screen` waits for no more than the move
    // below.
    HttpReply reading = service_.isReadable()
                            ? HttpReply{http::ok, ""}
                            : refuse(ErrorCode::Unreachable, "The database cannot be read", http::unavailable);
    const std::lock_guard lock(healthMutex_);
    health_ = std::move(reading);
}

HttpReply HttpApi::refuse(ErrorCode code, const char* message, int status) {
    HttpReply reply = replyOf({.error = Refusal(code, message).toError("request")});
    // Zero keeps the status derived from the code. The failed health reading passes its own, as
    // `Unreachable` would otherwise give 500.
    if (status != 0) reply.status = status;
    reply.close = true;
    return reply;
}

void HttpApi::log(const HttpRequest& request, int status) {
    const std::string call = isHealthCheck(request) ? "health" : callOf(request);
    logging::info("{} {} {}", request.address, call.empty() ? "-" : call, status);
}

} // namespace pinvale::service
