#pragma once

#include <httplib.h>

#include <thread>

namespace Testing {

/// An HTTP server on loopback. Give it its routes, then start it.
template <typename Server = httplib::Server>
class TestServer : public Server {
public:
    using Server::Server;

    ~TestServer() override {
        if (_thread.joinable()) {
            this->stop();
            _thread.join();
        }
    }

    /// Returns the server's address, without a closing slash.
    std::string Start(std::string_view scheme = "http") {
        this->set_keep_alive_max_count(1);
        const int port = this->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { this->listen_after_bind(); });
        while (!this->is_running()) {
            std::this_thread::yield();
        }
        return fmt::format("{}://127.0.0.1:{}", scheme, port);
    }

    /// A route that answers 200, promises a long body and hangs up after its first bytes.
    static void BreakOff(const httplib::Request& /*request*/, httplib::Response& response) {
        response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("half", 4);
            return false;
        });
    }

private:
    std::thread _thread;
};

} // namespace Testing
