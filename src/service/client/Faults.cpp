/*
 * Counts each call and picks the fault that strikes it: one injected for that call if it has
 * strikes left, otherwise a random one at the failing share.
 */
#include "service/client/Faults.h"

#include <algorithm>
#include <stdexcept>

#include "service/Routes.h"

namespace pinvale::service {
namespace {

std::string knownCall(std::string_view call) {
    if (!findRoute(call)) throw std::invalid_argument("the service has no call named " + std::string(call));
    return std::string(call);
}

} // namespace

void Faults::inject(std::string_view call, const online::Fault& fault) {
    injected_[knownCall(call)] = fault;
}

void Faults::failShare(double share, std::uint32_t seed) {
    // The distribution in `onCall` requires a probability from 0 to 1.
    failingShare_ = std::clamp(share, 0.0, 1.0);
    random_.seed(seed);
}

void Faults::clear() {
    injected_.clear();
    failingShare_ = 0;
}

int Faults::callCount(std::string_view call) const {
    const auto found = counts_.find(knownCall(call));
    return found == counts_.end() ? 0 : found->second;
}

std::optional<online::Fault> Faults::onCall(std::string_view call) {
    ++counts_[std::string(call)];
    // Without `times` a fault strikes at every call; with `times` 2 it strikes twice, then stays
    // at 0 and leaves the call to the random share.
    if (const auto found = injected_.find(call); found != injected_.end() && found->second.times.value_or(1) > 0) {
        online::Fault& fault = found->second;
        if (fault.times) --*fault.times;
        return fault;
    }
    if (std::bernoulli_distribution(failingShare_)(random_)) return online::Fault{};
    return std::nullopt;
}

} // namespace pinvale::service
