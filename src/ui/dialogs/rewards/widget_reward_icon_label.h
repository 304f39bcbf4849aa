#pragma once

#include "logic/rewards/reward_info.h"
#include "ui/framework/widget_game_base.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Ui {

/// A reward's small icon with its amount or name.
class WidgetRewardIconLabel final : public WidgetGameBase {
public:
    void BuildView(const Game::FeaturesLogic::IRewardInfo& rewardInfo);

private:
    Engine::Handle<Engine::Label> _labelValue;
    Engine::Handle<Engine::Image> _imageIcon;
    /// "+5" rather than "5", and no name for a box.
    bool _useShortAmountLabel = false;

    NERILO_FIELDS(WidgetRewardIconLabel, WidgetGameBase, _labelValue, _imageIcon, _useShortAmountLabel)
};

} // namespace Ui
