/*
 * Filter meets window events as they arrive: it queues them for ImGui and answers at once whether
 * the game goes without them. BeginFrame later replays the queue into ImGui's IO state in order,
 * and stops at an event that needs a frame to itself; the others wait their turn. The answer to
 * the game therefore rests on ImGui's state at arrival, while the queue may still hold older
 * events. BeginFrame has to run before ImGui::NewFrame, which reads the state it leaves.
 */
#include "engine/overlay/overlay_input.h"

#include "engine/input/window_input.h"

#include <SDL_clipboard.h>
#include <imgui_internal.h>

namespace Engine {
namespace {

/// How long a text field takes to get the focus. What was typed meanwhile would be lost.
constexpr int FocusFrames = 3;

struct KeyBinding {
    ImGuiKey Key;
    SDL_Keycode Code;
};

// Serves both to fill ImGui's key map and to look up pressed keys. The letters are here for the
// Ctrl shortcuts of text fields: select all, copy, paste, cut and undo.
constexpr KeyBinding EditingKeys[] = {{ImGuiKey_Tab, SDLK_TAB},
                                      {ImGuiKey_LeftArrow, SDLK_LEFT},
                                      {ImGuiKey_RightArrow, SDLK_RIGHT},
                                      {ImGuiKey_UpArrow, SDLK_UP},
                                      {ImGuiKey_DownArrow, SDLK_DOWN},
                                      {ImGuiKey_Home, SDLK_HOME},
                                      {ImGuiKey_End, SDLK_END},
                                      {ImGuiKey_Delete, SDLK_DELETE},
                                      {ImGuiKey_Backspace, SDLK_BACKSPACE},
                                      {ImGuiKey_Enter, SDLK_RETURN},
                                      {ImGuiKey_KeyPadEnter, SDLK_KP_ENTER},
                                      {ImGuiKey_Escape, SDLK_ESCAPE},
                                      {ImGuiKey_A, SDLK_a},
                                      {ImGuiKey_C, SDLK_c},
                                      {ImGuiKey_V, SDLK_v},
                                      {ImGuiKey_X, SDLK_x},
                                      {ImGuiKey_Z, SDLK_z}};

// The grave key is matched by its place on the keyboard, so it works in layouts that put another
// character there; F1 is matched by its meaning.
bool IsHotKey(const SDL_Keysym& key) {
    return key.scancode == SDL_SCANCODE_GRAVE || key.sym == SDLK_F1;
}

/// ImGui's own answer is a frame old, which is too old for a touch.
bool IsOverWindow(ImVec2 point) {
    return std::ranges::any_of(GImGui->Windows, [point](const ImGuiWindow* window) {
        // Windows that are closed, hidden or marked as taking no mouse let the point through to
        // the game.
        return window->Active && !window->Hidden && (window->Flags & ImGuiWindowFlags_NoMouseInputs) == 0 &&
               window->OuterRectClipped.Contains(point);
    });
}

ImVec2 PointOf(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

const char* ReadClipboard(void* /*user*/) {
    // SDL hands over a buffer that the caller must free, while ImGui only borrows the pointer.
    // Keeping the text in a static holds it until the next read.
    static std::unique_ptr<char, decltype(&SDL_free)> text(nullptr, SDL_free);
    text.reset(SDL_GetClipboardText());
    return text.get();
}

/// True when it presses a key that ImGui knows.
bool ApplyKey(ImGuiIO& io, const SDL_KeyboardEvent& event) {
    // The modifiers are taken from releases too, before any early return, so letting go of Ctrl or
    // Shift is noticed.
    io.KeyCtrl = (event.keysym.mod & KMOD_CTRL) != 0;
    io.KeyShift = (event.keysym.mod & KMOD_SHIFT) != 0;
    const auto* binding = std::ranges::find(EditingKeys, event.keysym.sym, &KeyBinding::Code);
    // A letter without Ctrl reaches ImGui as text input instead. This relies on SDL's codes for a
    // to z being contiguous.
    const bool plainLetter = event.keysym.sym >= SDLK_a && event.keysym.sym <= SDLK_z && !io.KeyCtrl;
    if (event.state != SDL_PRESSED || binding == std::end(EditingKeys) || plainLetter) {
        return false;
    }
    io.KeysDown[binding->Key] = true;
    return true;
}

} // namespace

OverlayInput::OverlayInput() {
    ImGuiIO& io = ImGui::GetIO();
    for (const KeyBinding& binding : EditingKeys) {
        // Maps each key to its own number, so that KeysDown can be indexed by ImGuiKey directly.
        io.KeyMap[binding.Key] = binding.Key;
    }
    io.GetClipboardTextFn = ReadClipboard;
    io.SetClipboardTextFn = [](void* /*user*/, const char* text) { SDL_SetClipboardText(text); };
    Input::SetWindowEventFilter(_lifetime.GetToken(), [this](const SDL_Event& event) { return Filter(event); });
}

// A release always reaches the game too, which ignores it unless it had the press.
bool OverlayInput::Filter(const SDL_Event& event) {
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // Kept at arrival for the wheel case below, because io.MousePos lags behind while motions
        // are still queued.
        _mouse = {event.motion.x, event.motion.y};
        _queue.push_back(event);
        return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        _queue.push_back(event);
        return event.type == SDL_MOUSEBUTTONDOWN && IsOverWindow(PointOf(event.button.x, event.button.y));
    case SDL_MOUSEWHEEL:
        _queue.push_back(event);
        return IsOverWindow(PointOf(_mouse.x, _mouse.y));
    case SDL_FINGERDOWN: // ImGui gets it as the mouse.
        // SDL gives touches as fractions of the window: 0.5 across a display 800 points wide is
        // 400. Nothing is queued here.
        return IsOverWindow({event.tfinger.x * io.DisplaySize.x, event.tfinger.y * io.DisplaySize.y});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return FilterKey(event);
    case SDL_TEXTINPUT:
        if (!_dropText) {
            _queue.push_back(event);
        }
        return _dropText || io.WantCaptureKeyboard;
    default:
        return false;
    }
}

bool OverlayInput::FilterKey(const SDL_Event& event) {
    const bool down = event.type == SDL_KEYDOWN;
    // The hot key's character follows it.
    _dropText = down && IsHotKey(event.key.keysym);
    // Repeats of a held hot key are left out, or holding it would count as many presses. Other
    // keys keep their repeats, which BeginFrame relies on.
    if (event.key.repeat == 0 || !_dropText) {
        _queue.push_back(event);
    }
    return down && ImGui::GetIO().WantCaptureKeyboard;
}

void OverlayInput::BeginFrame() {
    _hotKeyPressed = false;
    // A key is down for one frame. The keyboard repeats a held one by itself.
    std::ranges::fill(ImGui::GetIO().KeysDown, false);
    // The queue is left alone while resting, and the cleared KeysDown lets ImGui see the key as
    // released. With Tab pressed and released in one go, the first frame applies the press, the
    // second rests, and the third applies the release and goes on to later events.
    if (_framesOfRest > 0) {
        --_framesOfRest;
        return;
    }
    // The pop runs before the condition is tested again, so the event that filled the frame is
    // removed as well and not applied twice.
    for (bool full = false; !full && !_queue.empty(); _queue.pop_front()) {
        full = Apply(_queue.front());
    }
}

bool OverlayInput::Apply(const SDL_Event& event) {
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case SDL_MOUSEMOTION:
        io.MousePos = PointOf(event.motion.x, event.motion.y);
        return false;
    case SDL_MOUSEWHEEL:
        io.MouseWheel += event.wheel.preciseY;
        return false;
    case SDL_TEXTINPUT:
        io.AddInputCharactersUTF8(event.text.text);
        return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        _hotKeyPressed = event.type == SDL_KEYDOWN && IsHotKey(event.key.keysym);
        // ApplyKey comes first so that it updates the modifiers even for a hot key. F1 and grave
        // are not in the table, hence the second test.
        if (!ApplyKey(io, event.key) && !_hotKeyPressed) {
            return false;
        }
        // Enter and the hot key may move the focus to a text field, so they get the longer rest;
        // other keys need one frame to read as released.
        _framesOfRest = _hotKeyPressed || io.KeysDown[ImGuiKey_Enter] ? FocusFrames : 1;
        return true;
    // Only mouse buttons get here, given what Filter queues. Any button ends the frame, so a quick
    // press and release fall into different frames, though only the left one changes ImGui's
    // state.
    default:
        io.MousePos = PointOf(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT) {
            io.MouseDown[ImGuiMouseButton_Left] = event.type == SDL_MOUSEBUTTONDOWN;
        }
        return true;
    }
}

} // namespace Engine
