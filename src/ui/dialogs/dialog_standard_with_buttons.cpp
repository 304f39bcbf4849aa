/*
 * Builds a message window with one or two buttons, and offers two ready-made notices with a single
 * OK button. Both BuildView overloads wrap the window first, then set the message and pass their
 * buttons to AddButton, which supplies a closing action where the config has none.
 */
#include "ui/dialogs/dialog_standard_with_buttons.h"

#include "engine/ui/label.h"
#include "generated/labels_map.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/widgets/window_config.h"

namespace Ui {

namespace {

ButtonConfig OkButton() {
    return ButtonConfig::CreateGreen().SetLocalization(Generated::LabelsMap::Common_Ok);
}

} // namespace

NERILO_REGISTER_COMPONENT(DialogStandardWithButtons)

void DialogStandardWithButtons::BuildView(std::string title, std::string message, ButtonConfig buttonConfig) {
    // The title is shown as given here, whereas the two-button overload looks its title up as a
    // localization key.
    Mute = true;
    WrapWindow(GetCloseableConfig().TuneForPopup().SetText(std::move(title)));
    _text->SetText(std::move(message));
    AddButton(std::move(buttonConfig), _mainButtonSize);
}

void DialogStandardWithButtons::BuildView(std::string titleKey, std::string message, ButtonConfig firstButtonConfig,
                                          ButtonConfig secondButtonConfig) {
    Mute = false;
    WrapWindow(GetCloseableConfig().TuneForPopup().SetLocalization(std::move(titleKey)));
    _text->SetText(std::move(message));
    // The first button gets the side size and the second the main one, so the caller's order
    // decides which is which.
    AddButton(std::move(firstButtonConfig), _sideButtonSize);
    AddButton(std::move(secondButtonConfig), _mainButtonSize);
}

void DialogStandardWithButtons::AddButton(ButtonConfig config, Engine::Vector2 size) {
    // OkButton sets no click action, so a button made from it closes the dialog.
    if (!config.ActiveClick) {
        config.SetActiveClick([this] { HandleCloseClicked(); });
    }
    _viewBuilder->CreateButton(this, *_pivotButtons, config.SetSize(size));
}

void ViewBuilderManager::ShowFunctionalityNotReady() {
    ShowStandardWithButtons(_localization.GetLabel(Generated::LabelsMap::Popup_FunctionalityNotReady_Title),
                            _localization.GetLabel(Generated::LabelsMap::Popup_FunctionalityNotReady_Message),
                            OkButton());
}

void ViewBuilderManager::ShowLockedButton() {
    ShowStandardWithButtons(_localization.GetLabel(Generated::LabelsMap::Popup_LockedButton_Title),
                            _localization.GetLabel(Generated::LabelsMap::Popup_LockedButton_Message), OkButton());
}

} // namespace Ui
