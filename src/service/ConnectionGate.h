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
///
/// Behind a proxy (`trustProxy`) every connection comes from the proxy's address: there each one counts for the
/// caller that its latest request names, and for nobody before its first.
class ConnectionGate {
public:
    /// Holds one connection's place in its address's share; gives it back when destroyed.
    class Pass {
    public:
        Pass(Pass&& other) noexcept;
        Pass& operator=(Pass&& other) noexcept;
        Pass(const Pass&) = delete;
        ~Pass();

    private:
        friend class ConnectionGate;
        Pass(ConnectionGate& gate, std::string address) : gate_(&gate), address_(std::move(address)) {}

        ConnectionGate* gate_;
        std::string address_; ///< The one it counts for; empty for none.
    };

    ConnectionGate(std::size_t perAddress, bool trustProxy) : perAddress_(perAddress), trustProxy_(trustProxy) {}
    ConnectionGate(const ConnectionGate&) = delete;

    /// Empty when `peer` already holds its share: that connection is not to be served until a place comes free.
    std::optional<Pass> admit(const std::string& peer);

    /// Who is calling over a connection from `peer`, whose request's last line of X-Forwarded-For is `forwardedFor`.
    std::string callerOf(const std::string& peer, std::string_view forwardedFor) const;

    /// Counts the connection for `caller` from now on. False, and the pass left as it was, when the caller already
    /// holds its share.
    bool moveTo(Pass& pass, const std::string& caller);

private:
    bool take(const std::string& address);
    void release(const std::string& address);

    const std::size_t perAddress_;
    const bool trustProxy_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::size_t> open_; ///< Connections by address, for those that have any.
};

} // namespace pinvale::service
