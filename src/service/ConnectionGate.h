#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pinvale::service {

/// What one connection may hold before the server hangs up on it.
struct ConnectionLimits {
    /// From the connection's first moment, or from the last answer on it, to the end of its next request's head.
    std::chrono::milliseconds headDeadline{10'000};
    /// From the end of a request's head to the end of its answer: the body, and the work on it.
    std::chrono::milliseconds bodyDeadline{60'000};
    /// Connections open at once from one address.
    std::size_t perAddress = 64;
};

/// Counts the connections open from each address, and names the caller of each request. Safe from any thread.
class ConnectionGate {
public:
    /// Holds one connection's place in its address's share; gives it back when destroyed.
    class Pass {
    public:
        Pass(Pass&& other) noexcept;
        Pass& operator=(Pass&& other) noexcept;
        Pass(const Pass&) = delete;
        ~Pass();

        const std::string& address() const { return address_; }

    private:
        friend class ConnectionGate;
        Pass(ConnectionGate& gate, std::string address) : gate_(&gate), address_(std::move(address)) {}

        ConnectionGate* gate_;
        std::string address_;
    };

    /// With `trustProxy`, callers' addresses come from the header X-Forwarded-For, which a proxy sets.
    ConnectionGate(std::size_t perAddress, bool trustProxy) : perAddress_(perAddress), trustProxy_(trustProxy) {}
    ConnectionGate(const ConnectionGate&) = delete;

    /// Empty when `address` already holds its share: that connection is to be closed at once.
    std::optional<Pass> admit(const std::string& address);

    /// Who is calling over a connection from `peer` that sent `forwardedFor` as its X-Forwarded-For.
    std::string callerOf(const std::string& peer, std::string_view forwardedFor) const;

private:
    void release(const std::string& address);

    const std::size_t perAddress_;
    const bool trustProxy_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::size_t> open_; ///< Connections by address, for those that have any.
};

} // namespace pinvale::service
