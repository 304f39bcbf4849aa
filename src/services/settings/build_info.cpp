/*
 * Reads the build's description from a settings resource, with the declared defaults when there is
 * none, and converts its timestamp between a tick count and a date.
 */
#include "services/settings/build_info.h"

#include "core/helpers/local_time.h"
#include "engine/assets/field_reader.h"

namespace AppSystems {
namespace {

// Both timestamp methods must share this origin: one adds it, the other subtracts it.
constexpr Core::DateTime FileTimeOrigin = std::chrono::sys_days(std::chrono::year(1601) / 1 / 1);

} // namespace

BuildInfo BuildInfo::Load() {
    if (!Engine::Assets::Exists("settings", fmt::format("{}.json", BuildInfoPath))) {
        return {};
    }
    return Engine::FieldReader().As<BuildInfo>(Engine::Assets::ReadData("settings", BuildInfoPath));
}

bool BuildInfo::IsDevelopmentBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

Core::DateTime BuildInfo::BuildTimestamp() const {
    return Core::ToLocalTime(FileTimeOrigin + Core::TimeSpan(BuildFileTime));
}

// Needs UTC. The result of BuildTimestamp is local time, and passing that back would shift the
// stored count by the local offset.
void BuildInfo::SetBuildTimestamp(Core::DateTime utc) {
    BuildFileTime = (utc - FileTimeOrigin).count();
}

std::string BuildInfo::ToString() const {
    return fmt::format("BundleIdentifier: {}\nBundleVersion: {}\nSourceCodeVersion: {}\nBuildJob: {}\n"
                       "IsDevelopmentBuild: {}\nBuildNumber: {}\nBuildDefines: {}\nMilestoneCodename: {}",
                       BundleIdentifier, BundleVersion, SourceCodeVersion, BuildJob,
                       IsDevelopmentBuild() ? "True" : "False", BuildNumber, fmt::join(BuildDefines, ", "),
                       MilestoneCodename);
}

} // namespace AppSystems
