/*
 * Answers HTTP requests with a fixed JSON body from an event loop on a single thread. The loop
 * accepts a connection, hands its socket to an Exchange and waits for the next, while the exchange
 * alternates between reading and answering. All handlers run on that one thread, so they share
 * state without locks.
 */
#include "BareServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <thread>

namespace pinvale::bench {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

// Owned by its pending handler alone: when an error or a closing answer starts no new operation,
// the last reference goes and the socket closes.
class Exchange : public std::enable_shared_from_this<Exchange> {
public:
    explicit Exchange(tcp::socket socket) : socket_(std::move(socket)) {}

    void read() {
        // Clears the earlier request but not the buffer, which may already hold the start of the
        // next.
        request_ = {};
        http::async_read(socket_, buffer_, request_, [self = shared_from_this()](auto failure, std::size_t) {
            if (!failure) self->answer();
        });
    }

private:
    void answer() {
        response_ = {http::status::ok, request_.version()};
        response_.set(http::field::content_type, "application/json");
        response_.keep_alive(request_.keep_alive());
        response_.body() = "{}";
        // Sets the content length from the body, here 2, so it has to follow the body.
        response_.prepare_payload();
        http::async_write(socket_, response_, [self = shared_from_this()](auto failure, std::size_t) {
            if (!failure && self->response_.keep_alive()) self->read();
        });
    }

    tcp::socket socket_;
    boost::beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    http::response<http::string_body> response_;
};

} // namespace

struct BareServer::Loop {
    explicit Loop(int port)
        : acceptor(context, {asio::ip::make_address("127.0.0.1"), static_cast<std::uint16_t>(port)}) {
        // There must be work before the thread starts, or run would return at once.
        accept();
        thread = std::thread([this] { context.run(); });
    }

    void accept() {
        acceptor.async_accept([this](auto failure, tcp::socket socket) {
            if (failure) return;
            socket.set_option(tcp::no_delay(true));
            std::make_shared<Exchange>(std::move(socket))->read();
            accept();
        });
    }

    asio::io_context context;
    tcp::acceptor acceptor;
    std::thread thread;
};

BareServer::BareServer(int port) : loop_(std::make_unique<Loop>(port)) {}

BareServer::~BareServer() {
    // An accept is normally pending, so without the stop the join would wait for ever.
    loop_->context.stop();
    loop_->thread.join();
}

int BareServer::port() const {
    return loop_->acceptor.local_endpoint().port();
}

} // namespace pinvale::bench
