/*
 * Builds a text report by asking the engine's device interface for each fact and appending it as a
 * labelled line. The order of the calls is the order of the lines.
 */
#include "core/helpers/system_info_utils.h"

#include "engine/system/device.h"

#include <fmt/format.h>

namespace Core::SystemInfoUtils {

std::string GetSystemReport() {
    using Engine::Device;
    std::string report;
    // Takes any type that fmt can format, so text and numbers share it. The unit follows the value
    // directly and so brings its own space, and every line, even the last, ends with a line break.
    const auto add = [&report](std::string_view label, const auto& value, std::string_view unit = "") {
        report += fmt::format("{}: {}{}\n", label, value, unit);
    };
    add("DeviceModel", Device::Model());
    add("DeviceName", Device::Name());
    add("Operating System", Device::OperatingSystem());
    add("Processor Name", Device::ProcessorName());
    add("Processor Count", Device::ProcessorCount());
    add("System Memory Size", Device::MemoryMegabytes(), " MB");

    const auto& graphics = Device::Graphics();
    add("Graphics Device Type", graphics.Type);
    add("Graphics Device Name", graphics.Name);
    add("Graphics Device Vendor", graphics.Vendor);
    add("Graphics Device Version", graphics.Version);
    add("Graphics Memory Size", graphics.MemoryMegabytes, " MB");
    add("Graphics Max Cubemap Size", graphics.MaxCubemapSize);
    add("Graphics Max Texture Size", graphics.MaxTextureSize);
    return report;
}

} // namespace Core::SystemInfoUtils
