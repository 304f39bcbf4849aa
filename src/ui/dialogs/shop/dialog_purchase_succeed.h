#pragma once

#include "ui/dialogs/dialog_base.h"

namespace Definitions {
struct IRewardDef;
}
namespace Engine {
class Image;
class Label;
} // namespace Engine
namespace Game::FeaturesLogic {
class OfferLogic;
}

namespace Ui {

/// One of the things that a purchase has brought.
class WidgetPurchaseRewardDef final : public WidgetGameBase {
public:
    void BuildView(const Definitions::IRewardDef& rewardDef);

private:
    Engine::Handle<Engine::Image> _imageIcon;
    Engine::Handle<Engine::Label> _labelReward;

    NERILO_FIELDS(WidgetPurchaseRewardDef, WidgetGameBase, _imageIcon, _labelReward)
};

/// The thanks for a purchase with money, whose rewards have been granted already.
class DialogPurchaseSucceed final : public DialogBase {
public:
    /// `onDialogClosed` may be empty. It is called once, as the dialog begins to close.
    void BuildView(const Game::FeaturesLogic::OfferLogic& offer, std::function<void()> onDialogClosed);

private:
    void HandleCloseClicked() override;
    void CustomUninit() override;

    Engine::Handle<Engine::Transform> _containerRewards;
    Engine::Handle<WidgetButton> _widgetCloseButton;

    std::function<void()> _onDialogClosed;

    NERILO_FIELDS(DialogPurchaseSucceed, DialogBase, _containerRewards, _widgetCloseButton)
};

} // namespace Ui
