/*
 * Reveals a line of speech letter by letter: the whole text is set at once and a coroutine raises
 * the count of visible characters. A new speech or an early finish stops that coroutine first.
 */
#include "ui/kit/text/speech_typer.h"

#include "core/injection/dependency_scope.h"
#include "engine/base/time.h"
#include "engine/ui/label.h"
#include "services/localization/localization_manager.h"

namespace Ui {

SpeechTyper::SpeechTyper(Engine::Handle<Engine::Label> labelSpeech, float symbolsPerSecond)
    : _labelSpeech(std::move(labelSpeech)), _symbolsPerSecond(symbolsPerSecond) {
    Core::DependencyScope::Game().Inject(_localization, _processAggregator);
}

void SpeechTyper::Uninit() {
    _processAggregator->Uninit();
    _textRevealProcessor = nullptr;
}

void SpeechTyper::SetNextSpeech(std::string_view labelKey) {
    // Two reveals running together would both write the visible count.
    Uninit();
    _labelSpeech->SetText(_localization->GetLabel(labelKey));
    // Hides the new text before the coroutine starts, so it does not flash up whole.
    _labelSpeech->SetMaxVisibleCharacters(0);
    _textRevealProcessor = _processAggregator->RegisterCoroutine(RevealText());
}

bool SpeechTyper::TryStopAndFinalize() {
    if (IsFinished()) {
        return false;
    }
    Uninit();
    _labelSpeech->SetMaxVisibleCharacters(Engine::Label::AllCharacters);
    return true;
}

Engine::Routine SpeechTyper::RevealText() {
    const int length = _labelSpeech->CharacterCount();
    float shown = 0;
    while (_labelSpeech->MaxVisibleCharacters() < length) {
        _labelSpeech->SetMaxVisibleCharacters(static_cast<int>(shown));
        // The fraction is kept between frames: at 30 symbols a second and 0.02 s a frame, 0, 0.6
        // and 1.2 show 0, 0 and 1 letters.
        shown += _symbolsPerSecond * Engine::Time::DeltaTime();
        co_yield Engine::NextFrame;
    }
    _textRevealProcessor = nullptr;
    _labelSpeech->SetMaxVisibleCharacters(Engine::Label::AllCharacters);
}

} // namespace Ui
