/*
 * Drives the testers' overlay from a single frame callback. The overlay runs a callback that
 * describes each window in turn: the inspector while its panel exists, the frame counter while its
 * flag is set, and the console last. A line entered in the console is picked up after the
 * overlay's update returns, and is then run as a cheat.
 */
#include "debug/console/debug_console.h"

#include "core/injection/dependency_scope.h"
#include "debug/cheat_line.h"
#include "debug/dialogs/dialog_debug_inspector.h"
#include "engine/assets/assets.h"
#include "engine/render/gpu/gl.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "ui/framework/view_builder_manager.h"

#include <imgui.h>

namespace RuntimeDebug {
namespace {

void DescribeFrameCounter() {
    const ImGuiIO& io = ImGui::GetIO();
    const Engine::DrawStats& cost = Engine::DrawStats::Current();
    // The pivot of {1, 1} pins the window's bottom right corner to the display's, so it grows up
    // and to the left as its text widens.
    ImGui::SetNextWindowPos(io.DisplaySize, ImGuiCond_Always, {1, 1});
    ImGui::Begin("Frames", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_AlwaysAutoResize |
                     ImGuiWindowFlags_NoFocusOnAppearing);
    // The milliseconds come from the same frame rate: 50 FPS gives 20.0 ms.
    ImGui::Text("%.0f FPS   %.1f ms   %d draws   %d triangles", io.Framerate, 1000 / io.Framerate, cost.DrawCalls,
                cost.Triangles);
    ImGui::End();
}

// Gives an empty handle when there is no view manager too, so the caller needs just one check.
Engine::Handle<DialogDebugInspector> FindInspectorPanel() {
    const auto* views = Core::DependencyScope::Game().TryResolve<Ui::ViewBuilderManager>();
    return views != nullptr ? views->TryGetViewOfType<DialogDebugInspector>(Ui::UiLayers::Tutorial) : nullptr;
}

} // namespace

NERILO_REGISTER_COMPONENT(DebugConsole)

void DebugConsole::Create() {
    Engine::Scenes::KeepAcrossLoads(Instantiate(*Engine::Assets::Load<Engine::Template>("DebugConsole")));
}

void DebugConsole::OnFrame() {
    _overlay->Update([this] { DescribeWindows(); });
    // Runs outside the update, so a cheat can't change the scene while the inspector is walking
    // it. Taking the line also clears it, so it runs once.
    if (const auto line = _console.TakeEnteredLine()) {
        CheatLine::Run(*line);
    }
}

void DebugConsole::DescribeWindows() {
    if (_overlay->WasHotKeyPressed()) {
        _console.Toggle();
    }
    if (const auto panel = FindInspectorPanel()) {
        _inspector.Describe(panel->BodyScreenRect());
    }
    if (_frameCounterShown) {
        DescribeFrameCounter();
    }
    _console.Describe();
}

} // namespace RuntimeDebug
