/*
 * Counts open connections per address and hands out passes that give their place back on
 * destruction. A place is added by take and removed by release, both under the mutex, so the gate
 * must outlive its passes. Behind a proxy a pass starts uncounted, and moveTo assigns it to the
 * address found by callerOf.
 */
#include "service/ConnectionGate.h"

#include <arpa/inet.h>

#include <utility>

#include "platform/core/Strings.h"

namespace pinvale::service {

// Nulling the source's gate keeps one place from being released twice.
ConnectionGate::Pass::Pass(Pass&& other) noexcept
    : gate_(std::exchange(other.gate_, nullptr)), address_(std::move(other.address_)) {}

ConnectionGate::Pass& ConnectionGate::Pass::operator=(Pass&& other) noexcept {
    if (this != &other) {
        // The place already held goes back first, or it would stay counted.
        if (gate_) gate_->release(address_);
        gate_ = std::exchange(other.gate_, nullptr);
        address_ = std::move(other.address_);
    }
    return *this;
}

ConnectionGate::Pass::~Pass() {
    if (gate_) gate_->release(address_);
}

std::optional<ConnectionGate::Pass> ConnectionGate::admit(const std::string& peer) {
    if (trustProxy_) return Pass(*this, "");
    if (!take(peer)) return std::nullopt;
    return Pass(*this, peer);
}

bool ConnectionGate::moveTo(Pass& pass, const std::string& caller) {
    // Without this, a caller holding 64 of 64 places would be refused on its own connection.
    if (pass.address_ == caller) return true;
    if (!take(caller)) return false;
    // Released only after take succeeded, so a refusal leaves the old place counted.
    release(pass.address_);
    pass.address_ = caller;
    return true;
}

bool ConnectionGate::take(const std::string& address) {
    const std::lock_guard lock(mutex_);
    std::size_t& open = open_[address];
    if (open >= perAddress_) return false;
    ++open;
    return true;
}

void ConnectionGate::release(const std::string& address) {
    // An empty address was never counted.
    if (address.empty()) return;
    const std::lock_guard lock(mutex_);
    if (const auto count = open_.find(address); count != open_.end() && --count->second == 0) open_.erase(count);
}

namespace {

bool isAddress(const std::string& text) {
    in_addr v4{};
    in6_addr v6{};
    return inet_pton(AF_INET, text.c_str(), &v4) == 1 || inet_pton(AF_INET6, text.c_str(), &v6) == 1;
}

} // namespace

// Given "a, b", only "b" is considered; without a comma, npos + 1 wraps to 0 and the whole text
// is.
std::string ConnectionGate::callerOf(const std::string& peer, std::string_view forwardedFor) const {
    if (!trustProxy_) return peer;
    // The nearest address that the proxy saw, which is the last of the list: the caller may have written the others.
    // What is not an address is ignored.
    const std::string last = trim(forwardedFor.substr(forwardedFor.find_last_of(',') + 1));
    return isAddress(last) ? last : peer;
}

} // namespace pinvale::service
