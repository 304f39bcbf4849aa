#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "core/helpers/date_time.h"

namespace AppSystems {

/// Which build this is. The build writes it as a resource, so that a new commit recompiles nothing.
struct BuildInfo {
    static constexpr const char* BuildInfoPath = "BuildInfo";

    /// The values below when there is no such resource.
    static BuildInfo Load();
    static bool IsDevelopmentBuild();

    /// In local time.
    Core::DateTime BuildTimestamp() const;
    void SetBuildTimestamp(Core::DateTime utc);
    std::string ToString() const;

    /// Units of 100 nanoseconds since 1601-01-01 UTC.
    int64_t BuildFileTime = 0;
    std::string BundleIdentifier = "Unknown";
    std::string BundleVersion = "Unknown";
    std::string SourceCodeVersion = "Unknown";
    std::string BuildJob = "Manual build";
    int BuildNumber = -1;
    std::vector<std::string> BuildDefines{"UNKNOWN", "UNKNOWN", "UNKNOWN"};
    std::string MilestoneCodename = "Unknown";
};
BOOST_DESCRIBE_STRUCT(BuildInfo, (),
                      (BuildFileTime, BundleIdentifier, BundleVersion, SourceCodeVersion, BuildJob, BuildNumber,
                       BuildDefines, MilestoneCodename))

} // namespace AppSystems
