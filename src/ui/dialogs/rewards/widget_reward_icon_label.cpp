/*
 * Fills a label and an icon from a single reward.
 */
#include "ui/dialogs/rewards/widget_reward_icon_label.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "logic/rewards/rewards_helper.h"
#include "ui/kit/preloaded_sprite.h"

namespace Ui {

using namespace Game::FeaturesLogic;

NERILO_REGISTER_COMPONENT(WidgetRewardIconLabel)

void WidgetRewardIconLabel::BuildView(const IRewardInfo& rewardInfo) {
    // The flag is one of the component's registered fields and not a parameter, so a caller can't
    // choose the form of the text for each reward.
    _labelValue->SetText(_useShortAmountLabel ? RewardsHelper::GetDefaultRewardAmountLabel(rewardInfo)
                                              : RewardsHelper::GetDefaultRewardLabel(rewardInfo));
    _imageIcon->SetSprite(PreloadedSprite(RewardsHelper::GetDefaultRewardIcon(rewardInfo, true)));
}

} // namespace Ui
