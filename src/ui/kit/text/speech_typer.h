#pragma once

#include "core/coroutines/process_aggregator.h"
#include "core/injection/owned.h"
#include "engine/base/handle.h"

namespace Engine {
class Label;
}

namespace AppSystems {
class LocalizationManager;
}

namespace Ui {

/// Reveals a speech letter by letter.
class SpeechTyper {
public:
    SpeechTyper(Engine::Handle<Engine::Label> labelSpeech, float symbolsPerSecond);
    /// Stops a reveal where it is.
    void Uninit();

    void SetNextSpeech(std::string_view labelKey);
    /// Shows the whole text; false if it was showing already.
    bool TryStopAndFinalize();
    bool IsFinished() const { return _textRevealProcessor == nullptr; }

private:
    Engine::Routine RevealText();

    AppSystems::LocalizationManager* _localization = nullptr;
    Core::Owned<Core::ProcessAggregator> _processAggregator;
    Engine::Handle<Engine::Label> _labelSpeech;
    float _symbolsPerSecond;
    Core::CoroutineHandle _textRevealProcessor;
};

} // namespace Ui
