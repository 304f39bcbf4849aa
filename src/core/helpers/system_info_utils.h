#pragma once

#include <string>

namespace Core::SystemInfoUtils {

/// The machine and its graphics, one fact to a line, for the log.
std::string GetSystemReport();

} // namespace Core::SystemInfoUtils
