/*
 * Builds the settings dialog and passes each change straight on: volumes to the sound manager, a
 * new language to the localization and then to a restart, links to the system's browser. Nothing
 * is buffered, so closing the dialog has nothing to save or undo.
 */
#include "ui/dialogs/settings/dialog_settings.h"

#include "core/logging/logger.h"
#include "core/sound/sound_manager.h"
#include "engine/system/desktop.h"
#include "engine/ui/label.h"
#include "generated/labels_map.h"
#include "services/restart/game_restarter.h"
#include "services/settings/build_info.h"
#include "ui/dialogs/settings/widget_slider_with_label.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/buttons/widget_button_standard.h"
#include "ui/kit/widgets/widget_dropdown.h"

namespace Ui {

using Core::DependencyScope;

NERILO_REGISTER_COMPONENT(DialogSettings)

void DialogSettings::BuildView() {
    AddCloseButton(_widgetCloseButton);
    CreateAudioSettings();
    CreateExtraButtons();
    CreateLanguageList();

    const auto& build = DependencyScope::Game().Resolve<AppSystems::BuildInfo>();
    _labelVersion->SetText(fmt::format("v{} b{}", build.BundleVersion, build.BuildNumber));
}

void DialogSettings::CreateAudioSettings() {
    using Layer = Core::SoundManager::Layers;
    auto& sound = DependencyScope::Game().Resolve<Core::SoundManager>();
    const auto add = [&](const Engine::Handle<WidgetSliderWithLabel>& slider, Layer layer) {
        // The slider may call this handler while it is being built, which only writes back the
        // volume just read. The handler outlives this method, so it copies the layer, while
        // `sound` refers to the manager itself and not to a local.
        _viewBuilder->AddInnerView(this, slider, sound.GetVolume(layer),
                                   [&sound, layer](float volume) { sound.SetVolume(layer, volume); });
    };
    add(_widgetSliderMusic, Layer::Music);
    add(_widgetSliderSounds, Layer::Sounds);
}

void DialogSettings::CreateExtraButtons() {
    _viewBuilder->AddInnerView(this, _widgetButtonPrivacy, [this] { OpenPrivacyPolicy(); });
    _viewBuilder->AddInnerView(this, _widgetButtonTermsOfUse, [this] { OpenTermsOfUse(); });
}

void DialogSettings::CreateLanguageList() {
    const auto& languages = Localization->Settings().Languages;
    const auto current = std::ranges::find(languages, Localization->Language(),
                                           &AppSystems::LocalizationSettings::LanguageSettings::Language);
    // The current language must be in the settings, as its label heads the list below.
    if (current == languages.end()) {
        throw Engine::Exception("The localization settings lack the language \"{}\"", Localization->Language());
    }

    // The two lists run in parallel, so each name belongs to the code at the same position. The
    // current language comes first and is listed even if it is hidden.
    std::vector codes{current->Language};
    std::vector names{current->Label};
    for (const auto& other : languages) {
        // The others keep the order of the settings. With "en", a hidden "de" and "fr", of which
        // "fr" is current, the list is "fr", "en".
        if (other.Language != current->Language && !other.Hidden) {
            codes.push_back(other.Language);
            names.push_back(other.Label);
        }
    }
    _viewBuilder->AddInnerView(this, _widgetDropdown, std::move(codes), std::move(names),
                               [this](const std::string& language) { HandleLanguageChanged(language); });
}

void DialogSettings::HandleLanguageChanged(const std::string& language) {
    Localization->SetLanguage(language);
    // The views shown here fetch their texts as they are built, so a restart is what brings them
    // up in the new language. The language is set before it.
    AppSystems::GameRestarter::Restart(AppSystems::GameRestartReason::ChangeLanguage);
}

void DialogSettings::OpenPrivacyPolicy() const {
    OpenLink(Generated::LabelsMap::Link_PrivacyPolicy);
}

void DialogSettings::OpenTermsOfUse() const {
    OpenLink(Generated::LabelsMap::Link_TermsOfUse);
}

void DialogSettings::OpenLink(std::string_view addressKey) const {
    const std::string address = Localization->GetLabel(addressKey);
    // The address is a localized text, so it may differ by language or be something else
    // altogether. Only web addresses reach the system, and the test minds upper and lower case.
    if (address.starts_with("https://") || address.starts_with("http://")) {
        Engine::Desktop::OpenUrl(address);
    } else {
        // The log gets the label's key, which is what one needs to find the entry. For the player,
        // the click does nothing.
        Core::Logger::For<DialogSettings>().Warning("The label {key} is no web address", addressKey);
    }
}

} // namespace Ui
