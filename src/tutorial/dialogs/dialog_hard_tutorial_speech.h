#pragma once

#include "definitions/tutorial_defs.h"
#include "ui/dialogs/dialog_base.h"
#include "ui/kit/text/speech_typer.h"

#include <optional>

namespace Ui {

class InputReceiver;

/// The chef and his words, which appear letter by letter. It catches all input while it is open.
class DialogHardTutorialSpeech final : public DialogBase {
public:
    void BuildView();
    /// `onClick` is for a tap that does more than complete the text.
    void SetNextSpeech(std::string_view labelKey, Definitions::TutorialSpeechPosition speechPosition,
                       std::function<void()> onClick, bool showIconNext);
    /// Shows the whole text; false if it was showing already.
    bool TryStopSpeechOnEmptyClick() { return _speechTyper->TryStopAndFinalize(); }

private:
    void CustomUninit() override;
    void HandleClick();
    void MoveTo(Definitions::TutorialSpeechPosition speechPosition) const;

    Engine::Handle<InputReceiver> _inputReceiver;
    Engine::Handle<Engine::RectTransform> _containerMain;
    Engine::Handle<Engine::RectTransform> _speaker;
    Engine::Handle<Engine::Label> _labelSpeech;
    Engine::Handle<WidgetButton> _widgetButtonNext;
    float _symbolsPerSecond = 0;
    bool _showIconNext = true;

    std::function<void()> _onClick;
    std::optional<SpeechTyper> _speechTyper;

    NERILO_FIELDS(DialogHardTutorialSpeech, DialogBase, _inputReceiver, _containerMain, _speaker, _labelSpeech,
                  _widgetButtonNext, _symbolsPerSecond, _showIconNext)
};

} // namespace Ui
