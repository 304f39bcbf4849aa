/*
 * Splits the building of the settings dialog into sound, links and language, all run once by
 * BuildView. The dialog holds only handles to its widgets and no copy of any setting, so the
 * values live in the services that own them.
 */
#pragma once

#include "ui/dialogs/dialog_base.h"

namespace Engine {
class Label;
}

namespace Ui {

class WidgetButtonStandard;
class WidgetDropdown;
class WidgetSliderWithLabel;

/// The volumes, the language, the legal links and the version. Every change takes effect at once.
class DialogSettings final : public DialogBase {
public:
    void BuildView();

private:
    void CreateAudioSettings();
    void CreateExtraButtons();
    // Throws if the settings don't list the current language.
    void CreateLanguageList();
    // Ends in a restart of the game.
    void HandleLanguageChanged(const std::string& language);
    void OpenPrivacyPolicy() const;
    void OpenTermsOfUse() const;
    // Takes the key of a label whose text is the address, not the address itself.
    void OpenLink(std::string_view addressKey) const;

    Engine::Handle<WidgetButtonStandard> _widgetButtonPrivacy;
    Engine::Handle<WidgetButtonStandard> _widgetButtonTermsOfUse;
    Engine::Handle<WidgetSliderWithLabel> _widgetSliderMusic;
    Engine::Handle<WidgetSliderWithLabel> _widgetSliderSounds;
    Engine::Handle<WidgetButton> _widgetCloseButton;
    Engine::Handle<WidgetDropdown> _widgetDropdown;
    Engine::Handle<Engine::Label> _labelVersion;

    NERILO_FIELDS(DialogSettings, DialogBase, _widgetButtonPrivacy, _widgetButtonTermsOfUse, _widgetSliderMusic,
                  _widgetSliderSounds, _widgetCloseButton, _widgetDropdown, _labelVersion)
};

} // namespace Ui
