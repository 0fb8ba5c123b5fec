#include "service/ConnectionGate.h"

#include <utility>

#include "platform/core/Strings.h"

namespace pinvale::service {

ConnectionGate::Pass::Pass(Pass&& other) noexcept
    : gate_(std::exchange(other.gate_, nullptr)), address_(std::move(other.address_)) {}

ConnectionGate::Pass& ConnectionGate::Pass::operator=(Pass&& other) noexcept {
    if (this != &other) {
        if (gate_) gate_->release(address_);
        gate_ = std::exchange(other.gate_, nullptr);
        address_ = std::move(other.address_);
    }
    return *this;
}

ConnectionGate::Pass::~Pass() {
    if (gate_) gate_->release(address_);
}

std::optional<ConnectionGate::Pass> ConnectionGate::admit(const std::string& address) {
    const std::lock_guard lock(mutex_);
    std::size_t& open = open_[address];
    if (open >= perAddress_) return std::nullopt;
    ++open;
    return Pass(*this, address);
}

void ConnectionGate::release(const std::string& address) {
    const std::lock_guard lock(mutex_);
    if (const auto count = open_.find(address); count != open_.end() && --count->second == 0) open_.erase(count);
}

std::string ConnectionGate::callerOf(const std::string& peer, std::string_view forwardedFor) const {
    if (!trustProxy_) return peer;
    // The nearest address that the proxy saw, which is the last of the list: the caller may have written the others.
    // What does not look like an address is ignored.
    const std::string last = trim(std::string(forwardedFor.substr(forwardedFor.find_last_of(',') + 1)));
    const bool isAddress = !last.empty() && last.find_first_not_of("0123456789abcdefABCDEF.:") == std::string::npos;
    return isAddress ? last : peer;
}

} // namespace pinvale::service
