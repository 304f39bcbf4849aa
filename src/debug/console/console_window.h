#pragma once

#include "debug/cheat_command.h"
#include "engine/base/log.h"

#include <deque>
#include <optional>

struct ImGuiInputTextCallbackData;

namespace RuntimeDebug {

struct ConsoleLogLine {
    std::string Text;
    Engine::LogType Type{};
};

/// The console's window: the log, and below it a command line with completion and a history. While it is closed, a
/// small tab on the screen's edge opens it.
class ConsoleWindow {
public:
    ConsoleWindow();

    void Toggle();
    void Describe();
    std::optional<std::string> TakeEnteredLine() { return std::exchange(_enteredLine, std::nullopt); }

private:
    void DescribeTab();
    void DescribeToolbar();
    void DescribeLog(float height);
    void DescribeCommandLine();
    void DescribeCompletions();
    void Edit(ImGuiInputTextCallbackData& edit);
    std::string StepThroughHistory(int direction);
    void Enter();

    bool _open = false;
    bool _wantsFocus = false;
    bool _gainingFocus = false;
    bool _scrollToEnd = false;
    bool _problemsOnly = false;
    std::deque<ConsoleLogLine> _log;
    std::string _filter;
    std::string _line;
    Words _history;
    /// The history's length while a new line is being typed.
    std::ptrdiff_t _historyPosition = 0;
    std::optional<std::string> _enteredLine;
    Engine::Lifetime _lifetime;
};

} // namespace RuntimeDebug
