#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/services/OnlineTypes.h"

/// What a transport carries.
namespace pinvale::service::wire {

/// Room for the largest file in Base64.
inline constexpr std::size_t maxRequestBytes = 6 << 20;

struct Request {
    std::string call;
    std::string sessionToken;
    std::string arguments; ///< A JSON object.
    TimePoint time;        ///< The service's "now" for this request. Over HTTP the server sets its own.
    std::string address;   ///< The caller's network address; empty inside the game.
};

struct Reply {
    std::string answer; ///< JSON, unless there is an error.
    std::optional<online::Error> error;
};

/// Over HTTP a call is a POST of its arguments to `callPath` + its name, with the session as a bearer token.
namespace http {
inline constexpr std::string_view callPath = "/api/";
inline constexpr const char* healthPath = "/health";
inline constexpr const char* contentType = "application/json";
inline constexpr std::string_view bearerPrefix = "Bearer ";
inline constexpr int ok = 200;
inline constexpr int unavailable = 503;
/// The server closes a connection that has been idle for this long.
inline constexpr std::chrono::seconds keepAlive{2};
} // namespace http

} // namespace pinvale::service::wire
