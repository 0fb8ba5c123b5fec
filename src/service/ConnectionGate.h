#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace pinvale::service {

/// What one connection may hold before the server hangs up on it.
struct ConnectionLimits {
    /// From the connection's first byte, or from the last answer on it, to the end of its next request's head.
    std::chrono::milliseconds headDeadline{10'000};
    /// From the end of a request's head to the end of its answer: the body, and the work on it.
    std::chrono::milliseconds bodyDeadline{60'000};
    /// Connections open at once from one address.
    std::size_t perAddress = 64;
};

/// Stands between the accepting thread and the workers. A new plain connection waits here, holding no worker, until
/// its request's head is complete; every connection, held or served, is hung up on when it misses a deadline; and an
/// address past its share is hung up on at once.
///
/// The HTTP library hands over a connection's task but not its socket, so `admit` finds the socket that was just
/// accepted among the process's open ones: the one connected to the listening port that it does not yet know.
class ConnectionGate {
public:
    using Task = std::function<void()>;

    /// `serve` runs a task on a worker. `readsHead` is false where the bytes are encrypted, and the first of them lets
    /// a connection through. `idle` is how long the server keeps a connection open for its next request.
    ConnectionGate(int port, ConnectionLimits limits, std::chrono::milliseconds idle, bool readsHead,
                   std::function<void(Task)> serve);
    ConnectionGate(const ConnectionGate&) = delete;
    ConnectionGate& operator=(const ConnectionGate&) = delete;
    ~ConnectionGate();

    /// On the accepting thread, right after the connection was accepted. `serve` closes the connection when it ends.
    void admit(Task serve);

    /// The head of a request from `address`:`port` has been read, or its answer sent.
    void headRead(const std::string& address, int port);
    void answered(const std::string& address, int port);

    /// Lets every held connection go to its worker, hung up on, and stops watching.
    void close();

private:
    using Clock = std::chrono::steady_clock;
    using Peer = std::pair<std::string, int>;

    struct Connection {
        std::uint64_t serial; ///< Tells a connection from an earlier one on the same socket number.
        int socket;
        Peer peer;
        Clock::time_point deadline;
        Task serve;         ///< Until it goes to a worker.
        std::size_t peeked; ///< Bytes of the head seen so far.
    };

    int findAccepted();
    bool isOurs(int socket, Peer& peer) const;
    void watch();
    void pollHeld(std::unique_lock<std::mutex>& lock);
    bool headIsComplete(Connection& connection);
    void release(Connection& connection);
    void hangUpLate();
    void hangUp(Connection& connection);
    void forget(int socket, std::uint64_t serial);
    void drop(std::map<int, std::unique_ptr<Connection>>::iterator place);
    void setDeadline(const Peer& peer, std::chrono::milliseconds after);

    const int port_;
    const ConnectionLimits limits_;
    const std::chrono::milliseconds idle_;
    const bool readsHead_;
    const std::function<void(Task)> serve_;

    std::mutex mutex_;
    std::map<int, std::unique_ptr<Connection>> connections_; ///< By socket.
    std::map<Peer, int> sockets_;
    std::map<std::string, std::size_t> perAddress_;
    std::uint64_t accepted_ = 0;
    std::set<int> notOurs_; ///< Files and sockets of other kinds, skipped while looking for a new connection.
    int wakeUp_[2] = {-1, -1};
    bool closed_ = false;
    std::thread watcher_;
};

} // namespace pinvale::service
