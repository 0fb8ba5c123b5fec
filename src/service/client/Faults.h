#pragma once

#include <map>
#include <optional>
#include <random>
#include <string_view>

#include "platform/services/OnlineTypes.h"

namespace pinvale::service {

/// Counts calls and decides which of them a test wants to go wrong. An unknown call name throws.
class Faults {
public:
    void inject(std::string_view call, const online::Fault& fault);
    void failShare(double share, std::uint32_t seed);
    void clear();
    int callCount(std::string_view call) const;

    /// Counts a call and returns the fault that strikes it, if any.
    std::optional<online::Fault> onCall(std::string_view call);

private:
    std::map<std::string, online::Fault, std::less<>> injected_;
    std::map<std::string, int, std::less<>> counts_;
    double failingShare_ = 0;
    std::mt19937 random_;
};

} // namespace pinvale::service
