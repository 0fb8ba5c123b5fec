#pragma once

#include <stdexcept>
#include <string_view>

#include "platform/services/OnlineTypes.h"

namespace pinvale::service {

using online::ErrorCode;

/// Ends a request with an error for its caller. Whatever the request had changed is undone.
class Refusal : public std::runtime_error {
public:
    using Details = decltype(online::Error::details);

    Refusal(ErrorCode code, const std::string& message, Details details = {})
        : std::runtime_error(message), code_(code), details_(std::move(details)) {}

    online::Error toError(std::string_view call) const;

private:
    ErrorCode code_;
    Details details_;
};

/// Throws a `Refusal` unless `condition` holds. Players may be shown the message.
void require(bool condition, ErrorCode code, std::string_view message);

/// Refuses a text of more than `limit` bytes; `what` begins the message.
void requireAtMost(std::string_view text, std::size_t limit, std::string_view what);

} // namespace pinvale::service
