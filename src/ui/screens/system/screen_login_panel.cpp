/*
 * Offers a start button, which runs the caller's callback and closes the screen, and a Facebook
 * sign-in. A click on the latter runs ConnectFacebook as a coroutine: it shows a throbber, waits
 * for the authorization, updates the button and opens an error dialog if the sign-in failed. Both
 * popups share `_popup`, so the first must be closed before the second is stored.
 */
#include "ui/screens/system/screen_login_panel.h"

#include "services/social/base_social_provider.h"
#include "services/social/social_manager.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/buttons/widget_social_network.h"
#include "ui/kit/call_if_set.h"
#include "ui/screens/system/dialog_system_error.h"
#include "ui/screens/system/dialog_throbber.h"

namespace Ui {
namespace {

constexpr auto Facebook = Definitions::PlatformType::Facebook;

} // namespace

NERILO_REGISTER_COMPONENT(ScreenLoginPanel)

void ScreenLoginPanel::BuildView(std::function<void()> onStart) {
    Core::DependencyScope::Game().Inject(_socialManager);
    const auto start = [this, self = Core::UseHandle(*this), onStart = std::move(onStart)] {
        CallIfSet(onStart);
        _viewBuilder->CloseScreen(self);
    };
    _viewBuilder->AddInnerView(this, _buttonStart,
                               ButtonConfig::CreateGreen().SetLocalization("Common_Go").SetActiveClick(start));
    _widgetFacebook = _viewBuilder->CreateSocialNetwork(this, *_containerSocialNetworks, "ButtonFacebook", [this] {
        _processAggregator->RegisterCoroutine(ConnectFacebook());
    });
    // A sign-in that already exists shows at once, before any click.
    _widgetFacebook->SetConnected(_socialManager->GetSocialProviderByType(Facebook).Authorized());
}

void ScreenLoginPanel::CustomUninit() {
    // A popup may still be open when the screen goes, for instance the throbber during a sign-in.
    _viewBuilder->CloseDialog(_popup);
    ScreenBase::CustomUninit();
}

Engine::Routine ScreenLoginPanel::ConnectFacebook() {
    _popup = _viewBuilder->ShowThrobber(Localization->GetLabel("SocialNetworks_Throbber_Connecting"));
    co_yield _socialManager->Authorize(Facebook);
    // The outcome is read from the provider's state, not from the awaited call.
    const AppSystems::BaseSocialProvider& facebook = _socialManager->GetSocialProviderByType(Facebook);
    _logger.Debug("Facebook authorized: {isAuthorized}, user id: {socialUserId}", facebook.Authorized(),
                  facebook.UserId());
    // Must come before ShowConnectError, which overwrites `_popup` and would lose the handle to
    // the throbber.
    _viewBuilder->CloseDialog(_popup);
    _widgetFacebook->SetConnected(facebook.Authorized());
    if (!facebook.Authorized()) {
        ShowConnectError();
    }
}

void ScreenLoginPanel::ShowConnectError() {
    // The button's callback reads `_popup` at the click, when it already holds this error dialog.
    _popup = _viewBuilder->ShowSystemError(
        Localization->GetLabel("SocialNetworks_Error_Title"), Localization->GetLabel("SocialNetworks_Error_Desc"),
        Localization->GetLabel("Common_Ok"), [this] { _viewBuilder->CloseDialog(_popup); });
}

} // namespace Ui
