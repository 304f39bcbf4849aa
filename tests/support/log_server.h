/*
 * Receives what the remote log sink sends, one datagram per Receive, on a port that the system
 * picks.
 */
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {

/// A UDP port on loopback, for the remote log sink.
class LogServer {
public:
    LogServer() {
        // The port stays zero, which makes bind choose a free one; getsockname then reads it back
        // for Port.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        const timeval patience{.tv_sec = 30};
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        Port = ntohs(address.sin_port);
    }
    ~LogServer() { close(_socket); }
    LogServer(const LogServer&) = delete;
    LogServer& operator=(const LogServer&) = delete;

    /// Empty after 30 seconds without a datagram.
    std::string Receive() const {
        std::string datagram(8192, '\0');
        // On a timeout recv returns -1, which is raised to 0 and gives an empty string. A datagram
        // beyond 8192 bytes is cut.
        datagram.resize(std::max<ssize_t>(0, recv(_socket, datagram.data(), datagram.size(), 0)));
        return datagram;
    }

    int Port = 0;

private:
    int _socket = socket(AF_INET, SOCK_DGRAM, 0);
};

} // namespace Testing
