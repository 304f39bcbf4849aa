/*
 * Draws the debug console with ImGui and keeps its log, history and typed line. Describe draws one
 * frame, either the small tab or the open window, and input is handled while drawing. Members such
 * as _wantsFocus and _scrollToEnd carry a request to the drawing step that can meet it, which also
 * clears it. Enter does not run a command: it records the line and leaves it in _enteredLine.
 */
#include "debug/console/console_window.h"

#include "debug/cheat_line.h"

#include <boost/algorithm/string/predicate.hpp>
#include <imgui.h>
#include <imgui_stdlib.h>

namespace RuntimeDebug {
namespace {

constexpr std::size_t LogLength = 500;
constexpr float ScreenShare = 0.6f;
constexpr float CompletionRows = 4;
constexpr ImGuiWindowFlags Bare = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove;

ImVec4 ColorOf(Engine::LogType type) {
    if (type == Engine::LogType::Info) {
        return {0.82f, 0.82f, 0.86f, 1};
    }
    // Every type other than Info and Warning gets the last colour.
    return type == Engine::LogType::Warning ? ImVec4(1, 0.77f, 0.2f, 1) : ImVec4(1, 0.42f, 0.38f, 1);
}

/// The line with as much added as all its completions share.
std::string CompleteAsFarAsCertain(const std::string& line) {
    const Words matches = CheatLine::Complete(line);
    if (matches.empty()) {
        return line;
    }
    std::string shared = matches.front();
    for (const std::string& match : matches) {
        // Cuts the text back to what it has in common with each match. For "unlocka" the matches
        // are UnlockAllManagers, UnlockAllProductionPoints and UnlockAllRecipes, which leaves
        // "UnlockAll".
        shared.erase(std::ranges::mismatch(shared, match).in1, shared.end());
    }
    // A single match is settled, so a blank follows it and the next Tab works on the next
    // parameter.
    return CheatLine::WithLastWord(line, matches.size() == 1 ? shared + ' ' : shared);
}

} // namespace

ConsoleWindow::ConsoleWindow() {
    const auto keep = [this](const std::string& text, const std::string& trace, Engine::LogType type) {
        _log.push_back({trace.empty() ? text : text + '\n' + trace, type});
        if (_log.size() > LogLength) {
            _log.pop_front();
        }
    };
    // The callback holds this, so the subscription is tied to the window's own lifetime.
    Engine::Log::OnMessage().Subscribe(_lifetime.GetToken(), keep);
}

void ConsoleWindow::Toggle() {
    // All three take the new value of _open: opening raises both requests, and closing drops them.
    _wantsFocus = _scrollToEnd = _open = !_open;
}

void ConsoleWindow::Describe() {
    if (!_open) {
        DescribeTab();
        return;
    }
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({screen.x, screen.y * ScreenShare});
    ImGui::SetNextWindowBgAlpha(1);
    ImGui::Begin("Console", nullptr, Bare);
    ImGui::CaptureKeyboardFromApp();
    DescribeToolbar();
    // A negative height leaves that much room below the log: four rows for completions, one for
    // the command line and one for the hint under it.
    DescribeLog(-ImGui::GetFrameHeightWithSpacing() * (CompletionRows + 2));
    DescribeCommandLine();
    DescribeCompletions();
    ImGui::End();
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), /*repeat=*/false)) {
        _open = false;
    }
}

void ConsoleWindow::DescribeTab() {
    ImGui::SetNextWindowPos({0, ImGui::GetIO().DisplaySize.y / 2});
    ImGui::Begin("Tab", nullptr,
                 Bare | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoFocusOnAppearing);
    if (ImGui::Button("F1")) {
        Toggle();
    }
    ImGui::End();
}

void ConsoleWindow::DescribeToolbar() {
    if (ImGui::Button("Close")) {
        Toggle();
    }
    ImGui::SameLine();
    if (ImGui::Button("Clear")) {
        _log.clear();
    }
    ImGui::SameLine();
    ImGui::Checkbox("Problems only", &_problemsOnly);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(-1);
    ImGui::InputTextWithHint("##filter", "Filter", &_filter);
    ImGui::Separator();
}

void ConsoleWindow::DescribeLog(float height) {
    ImGui::BeginChild("Log", {0, height});
    ImGui::PushTextWrapPos();
    for (const ConsoleLogLine& line : _log) {
        // An empty filter is contained in every text, so it hides nothing.
        if ((!_problemsOnly || line.Type != Engine::LogType::Info) && boost::icontains(line.Text, _filter)) {
            ImGui::PushStyleColor(ImGuiCol_Text, ColorOf(line.Type));
            ImGui::TextUnformatted(line.Text.c_str());
            ImGui::PopStyleColor();
        }
    }
    ImGui::PopTextWrapPos();
    // Keeps to the end only if the view is there already, so a tester who has scrolled up is not
    // pulled away. The exchange stands first because || would otherwise skip it and leave the
    // request set.
    if (std::exchange(_scrollToEnd, false) || ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) {
        ImGui::SetScrollHereY(1);
    }
    ImGui::EndChild();
}

void ConsoleWindow::DescribeCommandLine() {
    // CallbackAlways calls Edit on each frame while the field is active, not just on Tab and the
    // arrows, which lets it react to gaining the focus.
    constexpr ImGuiInputTextFlags flags = ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackAlways |
                                          ImGuiInputTextFlags_CallbackCompletion | ImGuiInputTextFlags_CallbackHistory;
    const auto onEdit = [](ImGuiInputTextCallbackData* edit) {
        static_cast<ConsoleWindow*>(edit->UserData)->Edit(*edit);
        return 0;
    };
    if (std::exchange(_wantsFocus, false)) {
        // Applies to the next widget, so it has to come before the input field.
        ImGui::SetKeyboardFocusHere();
        _gainingFocus = true;
    }
    ImGui::SetNextItemWidth(-1);
    if (ImGui::InputTextWithHint("##line", "Command", &_line, flags, onEdit, this)) {
        Enter();
    }
    const CheatCommand* command = CheatLine::CommandOf(_line);
    ImGui::TextDisabled("%s", command != nullptr ? command->Usage().c_str() : "Tab completes; Up and Down recall");
}

void ConsoleWindow::Edit(ImGuiInputTextCallbackData& edit) {
    if (std::exchange(_gainingFocus, false)) {
        // Gaining the focus has selected the whole line.
        edit.CursorPos = edit.SelectionStart = edit.SelectionEnd = edit.BufTextLen;
    }
    if (edit.EventFlag != ImGuiInputTextFlags_CallbackAlways) {
        const std::string line = edit.EventFlag == ImGuiInputTextFlags_CallbackCompletion
                                     ? CompleteAsFarAsCertain(edit.Buf)
                                     : StepThroughHistory(edit.EventKey == ImGuiKey_UpArrow ? -1 : 1);
        // While the field is active ImGui works on its own buffer, so the text is replaced through
        // the callback's data and not by setting _line.
        edit.DeleteChars(0, edit.BufTextLen);
        edit.InsertChars(0, line.c_str());
    }
}

std::string ConsoleWindow::StepThroughHistory(int direction) {
    // A position equal to the size stands for the empty line after the newest entry. With three
    // entries, Up goes from 3 to 2, the newest, and Down goes back to 3; the clamp holds it
    // between 0 and 3.
    _historyPosition = std::clamp<std::ptrdiff_t>(_historyPosition + direction, 0, std::ssize(_history));
    return _historyPosition < std::ssize(_history) ? _history.at(_historyPosition) : "";
}

void ConsoleWindow::Enter() {
    _wantsFocus = _scrollToEnd = true;
    // A blank line is not recorded, but the focus is still asked for, as Enter takes it from the
    // field.
    if (_line.find_first_not_of(' ') != std::string::npos) {
        Engine::Log::Info("> " + _line);
        // An earlier copy goes first, so a repeated command is kept once, as the newest.
        std::erase(_history, _line);
        _history.push_back(_line);
        _historyPosition = std::ssize(_history);
        _enteredLine = std::exchange(_line, {});
    }
}

void ConsoleWindow::DescribeCompletions() {
    ImGui::BeginChild("Completions");
    const ImGuiStyle& style = ImGui::GetStyle();
    for (const std::string& word : CheatLine::Complete(_line)) {
        // SameLine has put the cursor beside the last button; if the next one, text and padding,
        // doesn't fit there, it starts a new row.
        if (ImGui::GetContentRegionAvail().x < ImGui::CalcTextSize(word.c_str()).x + 2 * style.FramePadding.x) {
            ImGui::NewLine();
        }
        if (ImGui::Button(word.c_str())) {
            // The loop walks a list made from the old line, so changing _line here does not
            // disturb it. The new completions appear on the next frame.
            _line = CheatLine::WithLastWord(_line, word + ' ');
            _wantsFocus = true;
            // With no keyboard at hand, the last choice runs the command.
            if (CheatLine::IsComplete(_line)) {
                Enter();
            }
        }
        ImGui::SameLine();
    }
    ImGui::EndChild();
}

} // namespace RuntimeDebug
