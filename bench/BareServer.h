#pragma once

#include <memory>

namespace pinvale::bench {

/// An HTTP server on the same libraries and one event loop that answers every request at once with the same small
/// body: the yardstick for the work that the real server adds. Serves on a thread of its own until destroyed.
class BareServer {
public:
    explicit BareServer(int port = 0); ///< 0 takes a free port.
    ~BareServer();

    int port() const;

private:
    struct Loop;
    std::unique_ptr<Loop> loop_;
};

} // namespace pinvale::bench
