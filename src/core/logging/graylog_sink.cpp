/*
 * Turns a log event into one JSON text and sends it over UDP, whole or in numbered chunks. Emit
 * filters by level and picks the path by size, and both paths end in Send, which opens the socket
 * on first use. A failed host lookup throws out of Emit and leaves the socket unset.
 */
#include "core/logging/graylog_sink.h"

#include "engine/base/exception.h"
#include "engine/system/device.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <nlohmann/json.hpp>
#include <spdlog/pattern_formatter.h>
#include <spdlog/spdlog.h>

// Not self-contained: it must come after the others.
#include <spdlog/sinks/udp_sink.h>

#include <array>
#include <random>

namespace Core {
namespace {

// Indexed by LogLevel, so the order must follow that enum: Warning is 3 and gives 4.
constexpr std::array SyslogLevels{7, 7, 6, 4, 3, 2};
// With the 12 bytes that SendInChunks puts in front, a full chunk makes a datagram of 8192 bytes.
constexpr std::size_t ChunkBytes = 8180;
constexpr std::size_t MaxChunks = 128;

std::string ResolveAddress(const std::string& host) {
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), nullptr, &hints, &found); error != 0) {
        throw Engine::Exception("Cannot find the log server \"{}\": {}", host, gai_strerror(error));
    }
    // inet_ntoa returns a shared static buffer and reads from the list, so the text is copied
    // before the list is freed.
    std::string address = inet_ntoa(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr);
    freeaddrinfo(found);
    return address;
}

std::string_view FirstLines(std::string_view text, int count) {
    // Stops before the newline that brings the count to zero; a text with fewer newlines is
    // returned whole.
    const auto* end = std::ranges::find_if(text, [&count](char c) { return c == '\n' && --count == 0; });
    return {text.begin(), end};
}

} // namespace

void GraylogSink::Emit(const LogEvent& event) {
    if (event.Level < _options.LevelSwitch->MinimumLevel) {
        return;
    }
    // Up to 8180 bytes go as one datagram, up to 8180 * 128 = 1047040 in chunks, and anything
    // longer is dropped.
    if (const std::string message = ToGelf(event); message.size() <= ChunkBytes) {
        Send(message);
    } else if (message.size() <= ChunkBytes * MaxChunks) {
        SendInChunks(message);
    }
}

std::string GraylogSink::ToGelf(const LogEvent& event) const {
    nlohmann::ordered_json gelf{{"version", "1.1"},
                                {"host", Engine::Device::Name()},
                                {"short_message", event.Message},
                                {"timestamp", static_cast<double>(event.TimestampMs) / 1000},
                                {"level", SyslogLevels.at(static_cast<std::size_t>(event.Level))},
                                {"_SourceContext", event.SourceContext}};
    if (!event.Exception.empty()) {
        // The extra line is for the class and message above the trace: a depth of 4 keeps five
        // lines.
        gelf["full_message"] = FirstLines(event.Exception, 1 + _options.StackTraceDepth);
    }
    // The sink's own properties come last, so they win over an event's property of the same name.
    for (const auto* properties : {&event.Properties, &_options.Properties}) {
        for (const LogProperty& property : *properties) {
            // GELF keeps "_id" for itself.
            gelf[property.Name == "id" ? "_id_" : "_" + property.Name] = property.Value;
        }
    }
    // Invalid UTF-8 in a message is replaced; the default handler would throw.
    return gelf.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void GraylogSink::SendInChunks(std::string_view message) {
    // Not the engine's generator, whose draws must not depend on what is logged.
    const std::string messageId = fmt::format("{:08x}", std::random_device()());
    // Rounds up: 8181 bytes give 16360 / 8180 = 2 chunks, the second with one byte.
    const std::size_t count = (message.size() + ChunkBytes - 1) / ChunkBytes;
    for (std::size_t index = 0; index < count; ++index) {
        Send(fmt::format("\x1e\x0f{}{}{}{}", messageId, static_cast<char>(index), static_cast<char>(count),
                         message.substr(index * ChunkBytes, ChunkBytes)));
    }
}

void GraylogSink::Send(std::string_view datagram) {
    if (!_socket) {
        _socket = std::make_shared<spdlog::sinks::udp_sink_st>(
            spdlog::sinks::udp_sink_config(ResolveAddress(_options.Host), static_cast<std::uint16_t>(_options.Port)));
        // The bare pattern and empty line ending keep spdlog from adding a time, a level or a
        // newline to the datagram.
        _socket->set_formatter(std::make_unique<spdlog::pattern_formatter>("%v", spdlog::pattern_time_type::utc, ""));
    }
    _socket->log(spdlog::details::log_msg("", spdlog::level::info, datagram));
}

} // namespace Core
