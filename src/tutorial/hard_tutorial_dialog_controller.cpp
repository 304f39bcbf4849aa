/*
 * Owns the screen side of one tutorial run: the fade, the speech dialog, and objects that steps
 * register under a key. Init() must come before the fade is used, since it opens the dialog that
 * ShowFade() and HideFade() work on. Dialogs are collected through Track() as they open, which
 * lets Uninit() close them without knowing which steps ran.
 */
#include "tutorial/hard_tutorial_dialog_controller.h"

#include "core/injection/dependency_scope.h"
#include "engine/scene/object.h"
#include "tutorial/dialogs/dialog_hard_tutorial_fade.h"
#include "tutorial/dialogs/dialog_hard_tutorial_speech.h"
#include "tutorial/hard_tutorial_proxy_swapper_manager.h"
#include "ui/framework/view_builder_manager.h"

namespace Game::HardTutorials {

void HardTutorialDialogController::Init() {
    _dialogHardTutorialFade = Track(_viewBuilder.ShowHardTutorialFade());
}

void HardTutorialDialogController::Uninit() {
    // Lifted elements go back before anything is closed or destroyed, because one whose temporary
    // parent disappears would be lost with it.
    Core::DependencyScope::Game().Resolve<HardTutorialProxySwapperManager>().SwapBackAll();
    // The list is emptied before the loop, so closing a dialog cannot disturb the iteration and a
    // repeated call finds nothing to close.
    for (const auto& dialog : std::exchange(_dialogs, {})) {
        _viewBuilder.CloseDialog(dialog);
    }
    while (!_managedObjects.empty()) {
        // The key is copied because the call erases the entry that holds it.
        DestroyManagedObject(std::string(_managedObjects.begin()->first));
    }
}

Ui::DialogHardTutorialFade& HardTutorialDialogController::ShowFade(bool immediate) {
    _fadeIsEnabled = true;
    _dialogHardTutorialFade->SetFade(true, immediate);
    return *_dialogHardTutorialFade;
}

void HardTutorialDialogController::HideFade(bool immediate) {
    // The flag stays true until the fade reports its end, which is what
    // HideFadeAndWaitForCompletion() polls for. The guard ties the callback to this object's
    // lifetime, as it writes to a member.
    _dialogHardTutorialFade->SetFade(false, immediate, _lifetime.Guard([this] { _fadeIsEnabled = false; }));
}

Engine::Routine HardTutorialDialogController::HideFadeAndWaitForCompletion(bool immediate) {
    if (_fadeIsEnabled) {
        HideFade(immediate);
    }
    while (_fadeIsEnabled) {
        co_yield Engine::NextFrame;
    }
}

void HardTutorialDialogController::ShowDialogSpeech(std::function<void()> onClick,
                                                    Definitions::TutorialSpeechPosition speechPosition,
                                                    std::string_view speechLabelKey, bool showIconNext) {
    if (!_dialogHardTutorialSpeech) {
        _dialogHardTutorialSpeech = Track(_viewBuilder.ShowHardTutorialSpeech());
    }
    _dialogHardTutorialSpeech->SetNextSpeech(speechLabelKey, speechPosition, std::move(onClick), showIconNext);
}

void HardTutorialDialogController::CloseDialogSpeech() {
    _viewBuilder.CloseDialog(std::exchange(_dialogHardTutorialSpeech, nullptr));
}

bool HardTutorialDialogController::TryStopSpeechOnEmptyClick() {
    return _dialogHardTutorialSpeech && _dialogHardTutorialSpeech->TryStopSpeechOnEmptyClick();
}

void HardTutorialDialogController::AddManagedObject(const std::string& key, Engine::Object& object) {
    if (!_managedObjects.try_emplace(key, &object).second) {
        throw Engine::ArgumentException("The key '{}' is taken", key);
    }
}

void HardTutorialDialogController::DestroyManagedObject(const std::string& key) {
    // The handle is empty if the object was destroyed elsewhere; then just the entry is removed.
    if (const Engine::Handle<Engine::Object> object = _managedObjects.at(key)) {
        Engine::Destroy(*object);
    }
    _managedObjects.erase(key);
}

} // namespace Game::HardTutorials
