#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pinvale::service {

struct Context;

/// Ties a call to the rule that serves it.
struct Route {
    enum class Kind {
        Reads,
        Writes,
        OpensSession, ///< Writes, and is the one kind that needs no session.
    };

    Kind kind;
    /// From the JSON of the arguments to the JSON of the answer.
    std::function<std::string(Context&, std::string_view arguments)> serve;
    /// A moderator's action, which the log records with its caller and outcome.
    bool audited = false;
};

/// Null for an unknown call.
const Route* findRoute(std::string_view call);

} // namespace pinvale::service
