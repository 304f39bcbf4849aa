/*
 * Builds a button with the network's icon and passes its taps on only while the connected mark is
 * hidden.
 */
#include "ui/kit/buttons/widget_social_network.h"

#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/call_if_set.h"

namespace Ui {
namespace {

constexpr Engine::Vector2 ButtonSize{200};

} // namespace

NERILO_REGISTER_COMPONENT(WidgetSocialNetwork)

void WidgetSocialNetwork::BuildView(std::string socialNetworkIcon, std::function<void()> onClick) {
    // Every build starts as not connected, so SetConnected(true) must come after it.
    SetConnected(false);
    const auto click = [this, onClick = std::move(onClick)] {
        // The mark is looked at when the tap comes, so SetConnected takes effect without a new
        // button.
        if (!_goConnected->IsActiveSelf()) {
            CallIfSet(onClick);
        }
    };
    _viewBuilder->CreateButton(this, *_pivotButton,
                               ButtonConfig::CreateNoBackground()
                                   .SetSize(ButtonSize)
                                   .SetImage(std::move(socialNetworkIcon))
                                   .SetActiveClick(click));
}

void WidgetSocialNetwork::SetConnected(bool connected) {
    _goConnected->SetActive(connected);
}

} // namespace Ui
