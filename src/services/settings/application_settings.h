#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>

namespace AppSystems {

BOOST_DEFINE_FIXED_ENUM_CLASS(GraylogEnvironment, uint8_t, None, Dev, Prod)

/// Start-up switches and the target of remote logging.
struct ApplicationSettings {
    /// Starts with the developer screen in place of the loader.
    bool ShowLoginPanel = false;
    /// Adds the debug console.
    bool Testing = false;
    bool SendToGraylog = false;
    AppSystems::GraylogEnvironment GraylogEnvironment{};
    std::string GraylogHost;
    int GraylogPort = 0;
};
BOOST_DESCRIBE_STRUCT(ApplicationSettings, (),
                      (ShowLoginPanel, Testing, SendToGraylog, GraylogEnvironment, GraylogHost, GraylogPort))

} // namespace AppSystems
