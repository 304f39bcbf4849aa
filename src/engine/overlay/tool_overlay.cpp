/*
 * Owns the ImGui context and runs its frame: Update sets size and time, feeds input, lets the
 * callback describe windows and renders them to draw data. The renderer draws that data later,
 * when Graphics calls for the overlay. The constructor's order matters, since input and renderer
 * both use the context and the renderer bakes the fonts loaded before it.
 */
#include "engine/overlay/tool_overlay.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/overlay/overlay_input.h"
#include "engine/overlay/overlay_renderer.h"
#include "engine/render/graphics.h"
#include "engine/system/window.h"

#include <imgui_internal.h>

namespace Engine {
namespace {

constexpr float FontPoints = 17;

void LoadFont(ImGuiIO& io) {
    const float density = Window::PixelsPerPoint();
    // Glyphs are baked at pixel size and scaled back to points, to stay sharp: at density 2 they
    // are 34 pixels high and shown at 0.5, which gives 17 points.
    io.Fonts->AddFontFromFileTTF(Assets::Locate("fonts", "Manrope-ExtraBold.ttf").c_str(), FontPoints * density,
                                 nullptr, io.Fonts->GetGlyphRangesCyrillic());
    io.FontGlobalScale = 1 / density;
}

} // namespace

ToolOverlay::ToolOverlay() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    LoadFont(io);
    _input = std::make_unique<OverlayInput>();
    _renderer = std::make_unique<OverlayRenderer>();
    Graphics::OnDrawOverlay().Subscribe(_lifetime.GetToken(), [this] { _renderer->Draw(); });
}

ToolOverlay::~ToolOverlay() {
    ImGui::DestroyContext();
}

void ToolOverlay::Update(const std::function<void()>& describeWindows) {
    ImGuiIO& io = ImGui::GetIO();
    const glm::vec2 points = glm::vec2(Window::Size()) / Window::PixelsPerPoint();
    io.DisplaySize = {points.x, points.y};
    // ImGui requires a time step above zero.
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), std::numeric_limits<float>::epsilon());
    _input->BeginFrame();
    ImGui::NewFrame();
    if (!Log::Guard(describeWindows)) {
        // A callback that failed midway may leave windows or style pushes open; they are closed
        // here so that Render can end the frame.
        ImGui::ErrorCheckEndFrameRecover(nullptr);
    }
    ImGui::Render();
}

bool ToolOverlay::WasHotKeyPressed() const {
    return _input->WasHotKeyPressed();
}

} // namespace Engine
