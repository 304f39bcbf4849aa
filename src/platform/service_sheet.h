#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
}

namespace Platform {

/// What the stand-in of an outside service shows over the game, with one button to go on and one to back out. Each
/// service has a template that uses the frame "ServiceSheet" and fills its "Content".
///
/// A sheet is not part of the game's interface: it has a canvas of its own, takes the back key for itself, and is
/// written in English, which settings/ServiceTexts.json translates.
class ServiceSheet final : public Engine::Component {
public:
    /// `onClosed` is called exactly once; with false too when the sheet is destroyed, as by a restart.
    static ServiceSheet& Show(std::string_view templateName, std::function<void(bool confirmed)> onClosed);
    static bool AnyOpen();
    static void SetLanguage(std::string language);
    /// The text itself where there is no translation.
    static std::string Translate(const std::string& english);

    /// The object of that name on the sheet. Throws if there is none.
    Engine::Object& Part(std::string_view name) const;
    void SetText(std::string_view labelName, const std::string& english) const;
    void Close(bool confirmed);

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void Answer(bool confirmed);

    Engine::Handle<Engine::Transform> _panel;
    Engine::Handle<Engine::Button> _buttonConfirm;
    Engine::Handle<Engine::Button> _buttonCancel;
    /// The game never gets the key either way.
    bool _closesOnBackKey = true;
    std::function<void(bool)> _onClosed;

    NERILO_FIELDS(ServiceSheet, Engine::Component, _panel, _buttonConfirm, _buttonCancel, _closesOnBackKey)
};

} // namespace Platform
