/*
 * Types out one speech at a time and passes taps on to the callback given with it. A tap on the
 * input receiver and one on the next button reach the same handler, which first completes text
 * still being typed and calls back only if the text was already whole. BuildView creates the
 * typer, so it must run before a speech is set.
 */
#include "tutorial/dialogs/dialog_hard_tutorial_speech.h"

#include "engine/animation/tween.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/call_if_set.h"
#include "ui/kit/input/input_receiver.h"

namespace Ui {

using Definitions::TutorialSpeechPosition;

namespace {

constexpr Engine::Vector3 SpeakerBounce{-0.04f, 0.1f, 0};
constexpr float SpeakerBounceSeconds = 0.9f;
constexpr int SpeakerBouncesPerSecond = 6;

} // namespace

NERILO_REGISTER_COMPONENT(DialogHardTutorialSpeech)

void DialogHardTutorialSpeech::BuildView() {
    Mute = true;
    _subscribeAggregator->ListenGameEvent(_inputReceiver->OnPointerClickEvent, [this] { HandleClick(); });
    _viewBuilder->AddInnerView(this, _widgetButtonNext,
                               ButtonConfig::CreateNoSpriteChange().SetActiveClick([this] { HandleClick(); }));
    _speechTyper.emplace(_labelSpeech, _symbolsPerSecond);
}

void DialogHardTutorialSpeech::SetNextSpeech(std::string_view labelKey, TutorialSpeechPosition speechPosition,
                                             std::function<void()> onClick, bool showIconNext) {
    _onClick = std::move(onClick);
    _widgetButtonNext->GetObject().SetActive(showIconNext && _showIconNext);
    MoveTo(speechPosition);
    _speechTyper->SetNextSpeech(labelKey);

    // Finishes the last bounce first, so that the new one starts from the speaker's resting scale
    // and not from a scale caught halfway.
    Engine::Tweens::Complete(this);
    Engine::Tweens::PunchScale(*_speaker, SpeakerBounce, SpeakerBounceSeconds, SpeakerBouncesPerSecond, 0).SetId(this);
}

void DialogHardTutorialSpeech::CustomUninit() {
    Engine::Tweens::Complete(this);
    _speechTyper.reset();
    _onClick = nullptr;
    DialogBase::CustomUninit();
}

void DialogHardTutorialSpeech::HandleClick() {
    if (!TryStopSpeechOnEmptyClick()) {
        CallIfSet(_onClick);
    }
}

void DialogHardTutorialSpeech::MoveTo(TutorialSpeechPosition speechPosition) const {
    Engine::Vector2 point = _containerMain->Pivot();
    switch (speechPosition) {
    case TutorialSpeechPosition::Bottom:
        point = {0, 0};
        break;
    case TutorialSpeechPosition::Middle:
        point = {0, 0.5f};
        break;
    case TutorialSpeechPosition::Top:
        point = {0, 1};
        break;
    }
    // With the pivot and both anchors on one point and no offset, the box sits flush with its
    // parent: for Top, its top left corner lies on the parent's top left corner.
    _containerMain->SetPivot(point);
    _containerMain->SetAnchors(point, point);
    _containerMain->SetAnchoredPosition(Engine::Vector2(0));
}

} // namespace Ui
