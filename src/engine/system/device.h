#pragma once

#include "engine/base/event.h"

#include <string>

namespace Engine {

/// What the renderer has learnt about the graphics hardware. Sizes are 0 where the driver does not tell.
struct GraphicsDeviceInfo {
    std::string Type = "Null";
    std::string Name;
    std::string Vendor;
    std::string Version;
    int MemoryMegabytes = 0;
    int MaxCubemapSize = 0;
    int MaxTextureSize = 0;
};

enum class SleepTimeout { SystemSetting, NeverSleep };

/// Facts about the machine that the game runs on. A text that the machine does not give reads "Unknown".
class Device {
public:
    static std::string PlatformName();
    static std::string Model();
    static std::string Name();
    static std::string OperatingSystem();
    static std::string ProcessorName();
    static int ProcessorCount();
    static int MemoryMegabytes();
    /// The English name of the user's language, such as "Russian".
    static std::string SystemLanguage();

    static const GraphicsDeviceInfo& Graphics();
    static void SetGraphics(GraphicsDeviceInfo info);

    /// The system is short of memory. The window passes this on.
    static Event<>& OnLowMemory();

    static void SetScreenSleepTimeout(SleepTimeout timeout);
};

} // namespace Engine
