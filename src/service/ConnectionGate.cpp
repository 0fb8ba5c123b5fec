#include "service/ConnectionGate.h"

#include <dirent.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace pinvale::service {
namespace {

/// The longest head looked for; a longer one goes to a worker, which refuses it.
constexpr std::size_t maxHeadBytes = 16 * 1024;
/// How often the deadlines are looked at when nothing else happens.
constexpr std::chrono::milliseconds tick{100};
constexpr std::string_view endOfHead = "\r\n\r\n";

/// The address as the HTTP library gives it with each request, and the port.
bool addressOf(const sockaddr_storage& address, socklen_t length, std::string& text, int& port) {
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                    service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
        return false;
    }
    text = host.data();
    return std::from_chars(service.data(), service.data() + std::char_traits<char>::length(service.data()), port).ec ==
           std::errc();
}

/// The numbers of the process's open files. Read with the plain calls, since this runs for every new connection.
std::vector<int> openFiles() {
    std::vector<int> found;
    DIR* folder = opendir("/proc/self/fd");
    if (!folder) return found;
    while (const dirent* entry = readdir(folder)) {
        const std::string_view name(entry->d_name);
        int number = -1;
        if (std::from_chars(name.data(), name.data() + name.size(), number).ec == std::errc()) found.push_back(number);
    }
    closedir(folder);
    return found;
}

/// Poll then says the socket is readable only once more than `bytes` have arrived.
void wakeAfter(int socket, std::size_t bytes) {
    const int lowest = static_cast<int>(bytes) + 1;
    setsockopt(socket, SOL_SOCKET, SO_RCVLOWAT, &lowest, sizeof lowest);
}

} // namespace

ConnectionGate::ConnectionGate(int port, ConnectionLimits limits, std::chrono::milliseconds idle, bool readsHead,
                               std::function<void(Task)> serve)
    : port_(port), limits_(limits), idle_(idle), readsHead_(readsHead), serve_(std::move(serve)) {
    if (pipe2(wakeUp_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make a pipe");
    watcher_ = std::thread([this] { watch(); });
}

ConnectionGate::~ConnectionGate() {
    close();
    for (const int end : wakeUp_) ::close(end);
}

void ConnectionGate::admit(Task serve) {
    std::unique_lock lock(mutex_);
    const int socket = closed_ ? -1 : findAccepted();
    if (socket < 0) {
        lock.unlock();
        return serve_(std::move(serve));
    }
    Connection& connection = *connections_.at(socket);
    connection.serve = std::move(serve);
    if (++perAddress_[connection.peer.first] > limits_.perAddress) return hangUp(connection);
    [[maybe_unused]] const auto written = write(wakeUp_[1], "", 1);
}

int ConnectionGate::findAccepted() {
    const std::vector<int> open = openFiles();
    Peer peer;
    const auto take = [&](int socket) {
        notOurs_.erase(socket);
        if (const auto stale = connections_.find(socket); stale != connections_.end()) drop(stale);
        sockets_[peer] = socket;
        connections_[socket] = std::make_unique<Connection>(
            Connection{++accepted_, socket, peer, Clock::now() + limits_.headDeadline, nullptr, 0});
        return socket;
    };
    // The new one is almost always among the sockets not seen before.
    for (const int socket : open) {
        if (connections_.contains(socket) || notOurs_.contains(socket)) continue;
        if (isOurs(socket, peer)) return take(socket);
        notOurs_.insert(socket);
    }
    // Or it has the number of one that was closed a moment ago.
    for (const int socket : open) {
        if (isOurs(socket, peer) && !sockets_.contains(peer)) return take(socket);
    }
    return -1;
}

bool ConnectionGate::isOurs(int socket, Peer& peer) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    std::string host;
    int port = 0;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return false;
    if (address.ss_family != AF_INET && address.ss_family != AF_INET6) return false;
    if (!addressOf(address, length, host, port) || port != port_) return false;
    length = sizeof address;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return false;
    if (!addressOf(address, length, host, port)) return false;
    peer = {host, port};
    return true;
}

void ConnectionGate::watch() {
    std::unique_lock lock(mutex_);
    while (!closed_) {
        pollHeld(lock);
        hangUpLate();
    }
}

void ConnectionGate::pollHeld(std::unique_lock<std::mutex>& lock) {
    std::vector<pollfd> watched{{wakeUp_[0], POLLIN, 0}};
    std::vector<Connection*> held;
    for (const auto& [socket, connection] : connections_) {
        if (!connection->serve) continue;
        watched.push_back({socket, POLLIN, 0});
        held.push_back(connection.get());
    }
    lock.unlock();
    poll(watched.data(), watched.size(), static_cast<int>(tick.count()));
    char drained[64];
    while (read(wakeUp_[0], drained, sizeof drained) > 0) {
    }
    lock.lock();
    if (closed_) return;

    for (std::size_t i = 0; i < held.size(); ++i) {
        if (watched[i + 1].revents == 0) continue;
        // Only this thread lets a held connection go, so it is still here.
        if (headIsComplete(*held[i])) release(*held[i]);
    }
}

bool ConnectionGate::headIsComplete(Connection& connection) {
    std::array<char, maxHeadBytes> head;
    const auto received = recv(connection.socket, head.data(), head.size(), MSG_PEEK | MSG_DONTWAIT);
    if (received <= 0) return received == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    const std::string_view seen(head.data(), static_cast<std::size_t>(received));
    if (!readsHead_ || seen.size() == head.size() || seen.find(endOfHead) != std::string_view::npos) return true;
    // Only the end of the head is looked for in what comes next.
    connection.peeked = seen.size();
    wakeAfter(connection.socket, connection.peeked);
    return false;
}

void ConnectionGate::release(Connection& connection) {
    if (connection.peeked > 0) wakeAfter(connection.socket, 0);
    serve_([this, serve = std::exchange(connection.serve, nullptr), socket = connection.socket,
            serial = connection.serial] {
        serve();
        forget(socket, serial);
    });
}

void ConnectionGate::hangUpLate() {
    const auto now = Clock::now();
    for (const auto& [socket, connection] : connections_) {
        if (connection->deadline < now) hangUp(*connection);
    }
}

void ConnectionGate::hangUp(Connection& connection) {
    // The socket stays open until its worker closes it, so its number cannot have gone to another.
    shutdown(connection.socket, SHUT_RDWR);
    connection.deadline = Clock::time_point::max();
    if (connection.serve) release(connection);
}

void ConnectionGate::forget(int socket, std::uint64_t serial) {
    const std::lock_guard lock(mutex_);
    const auto place = connections_.find(socket);
    if (place != connections_.end() && place->second->serial == serial) drop(place);
}

void ConnectionGate::drop(std::map<int, std::unique_ptr<Connection>>::iterator place) {
    const Peer& peer = place->second->peer;
    if (const auto count = perAddress_.find(peer.first); count != perAddress_.end() && --count->second == 0) {
        perAddress_.erase(count);
    }
    if (const auto entry = sockets_.find(peer); entry != sockets_.end() && entry->second == place->first) {
        sockets_.erase(entry);
    }
    connections_.erase(place);
}

void ConnectionGate::headRead(const std::string& address, int port) {
    setDeadline({address, port}, limits_.bodyDeadline);
}

void ConnectionGate::answered(const std::string& address, int port) {
    setDeadline({address, port}, idle_ + limits_.headDeadline);
}

void ConnectionGate::setDeadline(const Peer& peer, std::chrono::milliseconds after) {
    const std::lock_guard lock(mutex_);
    const auto socket = sockets_.find(peer);
    if (socket == sockets_.end()) return;
    Connection& connection = *connections_.at(socket->second);
    if (connection.deadline != Clock::time_point::max()) connection.deadline = Clock::now() + after;
}

void ConnectionGate::close() {
    {
        const std::lock_guard lock(mutex_);
        if (closed_) return;
        closed_ = true;
        for (const auto& [socket, connection] : connections_) {
            if (connection->serve) hangUp(*connection);
        }
    }
    [[maybe_unused]] const auto written = write(wakeUp_[1], "", 1);
    watcher_.join();
}

} // namespace pinvale::service
