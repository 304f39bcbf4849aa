#pragma once

#include "support/test_server.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <mutex>

namespace Testing {

/// The publisher's event and configuration services on loopback. It checks the headers of every request, keeps the
/// events that it accepts, and can be told to answer wrongly or never.
template <typename Server = httplib::Server>
class PublisherService {
public:
    using Json = nlohmann::ordered_json;
    /// True when it has answered in the service's place.
    using Interference = std::function<bool(const httplib::Request&, httplib::Response&)>;

    // The SHA-256 of "abc".
    static constexpr const char* Secret = "abc";
    static constexpr const char* TokenOfSecret = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    static constexpr const char* Config = R"({"calver":"2030.01","blocks":[]})";

    template <typename... Args>
    explicit PublisherService(Args... arguments) : _server(arguments...) {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            while (Silent) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            const std::scoped_lock lock(_mutex);
            _requests.push_back(request);
            if (!_interference || !_interference(request, response)) {
                Answer(request, response);
            }
        };
        _server.Get(".*", answer).Post(".*", answer);
        Address = _server.Start(sizeof...(arguments) == 0 ? "http" : "https");
    }

    ~PublisherService() { Silent = false; }

    void Interfere(Interference interference) {
        const std::scoped_lock lock(_mutex);
        _interference = std::move(interference);
    }

    std::vector<Json> Events(const std::string& name) {
        const std::scoped_lock lock(_mutex);
        std::vector<Json> events;
        std::ranges::copy_if(_events, std::back_inserter(events),
                             [&](const Json& event) { return event["event_name"] == name; });
        return events;
    }

    std::vector<httplib::Request> Requests(const std::string& pathEnding) {
        const std::scoped_lock lock(_mutex);
        std::vector<httplib::Request> requests;
        std::ranges::copy_if(_requests, std::back_inserter(requests),
                             [&](const auto& each) { return each.path.ends_with(pathEnding); });
        return requests;
    }

    std::string Address;
    std::atomic<bool> Silent = false;

private:
    void Answer(const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/") {
            return;
        }
        EXPECT_EQ(request.get_header_value("token"), TokenOfSecret);
        EXPECT_EQ(request.get_header_value("sdk_version"), "BrevantoSDK_1.0.10");
        EXPECT_EQ(request.get_header_value("user-agent"), "BrevantoSDK_1.0.10");
        EXPECT_EQ(request.get_header_value("Content-Type"), "application/json; charset=UTF-8");
        if (request.path == "/start") {
            response.set_header("Date", "Mon, 07 Jan 2030 12:00:00 GMT");
            response.body = R"({"brev_id":"device-1","node_id":"n/1?","session_id":"s&1"})";
        } else if (request.target == "/n%2F1%3F/batch/events?session_id=s%261") {
            std::ranges::copy(Json::parse(request.body), std::back_inserter(_events));
        } else if (request.target.starts_with("/node/n%2F1%3F/config?app_id=")) {
            response.body = request.has_header("CacheTag") ? "reuse_current_config" : Config;
        } else if (request.path == "/config_info") {
            response.body = R"({"layer":"device"})";
        } else {
            response.status = 404;
        }
    }

    std::mutex _mutex;
    Interference _interference;
    std::vector<httplib::Request> _requests;
    std::vector<Json> _events;
    TestServer<Server> _server;
};

} // namespace Testing
