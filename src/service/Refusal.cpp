/*
 * Turns a refusal into the error sent to the caller, and offers the checks that throw one.
 */
#include "service/Refusal.h"

#include <fmt/format.h>

namespace pinvale::service {

online::Error Refusal::toError(std::string_view call) const {
    std::string report = fmt::format("{}: {}", call, what());
    // Each detail adds a line to the report: key "name" with texts "too short" and "taken" gives
    // "name: too short, taken". The message itself stays free of them.
    for (const auto& [key, texts] : details_) report += fmt::format("\n{}: {}", key, fmt::join(texts, ", "));
    return {code_, what(), std::move(report), details_};
}

void require(bool condition, ErrorCode code, std::string_view message) {
    if (!condition) throw Refusal(code, std::string(message));
}

void requireAtMost(std::string_view text, std::size_t limit, std::string_view what) {
    if (text.size() > limit) throw Refusal(ErrorCode::Invalid, fmt::format("{} is longer than {} bytes", what, limit));
}

} // namespace pinvale::service
