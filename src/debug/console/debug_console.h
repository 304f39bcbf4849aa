#pragma once

#include "debug/console/console_window.h"
#include "debug/console/scene_inspector.h"
#include "engine/overlay/tool_overlay.h"
#include "engine/scene/component.h"

namespace RuntimeDebug {

/// The testers' tools over the game: the cheat console, the frame counter and the scene inspector. Only a testing
/// build makes one.
class DebugConsole final : public Engine::Component {
public:
    /// Makes it from its template. It lasts until the game restarts.
    static void Create();

    void SetFrameCounterShown(bool shown) { _frameCounterShown = shown; }

private:
    void OnCreated() override { _overlay.emplace(); }
    void OnFrame() override;
    void OnDestroyed() override { _overlay.reset(); }
    void DescribeWindows();

    std::optional<Engine::ToolOverlay> _overlay;
    ConsoleWindow _console;
    SceneInspector _inspector;
    bool _frameCounterShown = false;

    NERILO_FIELDS(DebugConsole, Engine::Component)
};

} // namespace RuntimeDebug
