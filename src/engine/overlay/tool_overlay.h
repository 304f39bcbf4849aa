#pragma once

#include "engine/base/lifetime.h"

#include <functional>
#include <memory>

namespace Engine {

class OverlayInput;
class OverlayRenderer;

/// Dear ImGui over the game, for development tools. While one exists it takes the input that is meant for its windows;
/// a game that makes none pays nothing. Its coordinates are points from the top left. There is one at a time.
class ToolOverlay {
public:
    ToolOverlay();
    ~ToolOverlay();

    /// Once a frame. `describeWindows` makes the ImGui calls, and what it describes is drawn until the next update.
    void Update(const std::function<void()>& describeWindows);
    /// Whether the key that calls up the tools, F1 or the one left of "1", came in this update.
    bool WasHotKeyPressed() const;

private:
    std::unique_ptr<OverlayInput> _input;
    std::unique_ptr<OverlayRenderer> _renderer;
    Lifetime _lifetime;
};

} // namespace Engine
