/*
 * Declares a reusable quest row: it is built once, then given a quest through SetData as often as
 * the container refills it. It shares ownership of that quest and reads its progress and reward
 * from the game's logic.
 */
#pragma once

#include "ui/framework/widget_game_base.h"

namespace AppSystems {
class IGameStateController;
}

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Game::FeaturesLogic {
class IQuestLogicProcessor;
class ReputationLevelLogicManager;
} // namespace Game::FeaturesLogic

namespace Ui {

class InputReceiver;

/// One reputation quest in the lobby. A tap claims it once it is completed.
class WidgetQuest final : public WidgetGameBase {
public:
    void BuildView();
    // Replaces the quest shown so far along with its subscriptions. The pointer must not be null,
    // as it is dereferenced at once.
    void SetData(std::shared_ptr<Game::FeaturesLogic::IQuestLogicProcessor> questLogicProcessor);

private:
    void CustomUninit() override;
    void RefreshRewardValue();
    void RefreshView();
    void HandleClick();
    void PlayClaimEffect() const;

    Game::FeaturesLogic::ReputationLevelLogicManager* _reputation = nullptr;
    AppSystems::IGameStateController* _gameStateController = nullptr;

    Engine::Handle<Engine::Object> _goInProgress;
    Engine::Handle<Engine::Object> _goCompleted;
    Engine::Handle<Engine::Label> _labelDescription;
    Engine::Handle<Engine::Label> _labelValue;
    Engine::Handle<Engine::Image> _imageProgressFill;
    Engine::Handle<InputReceiver> _inputReceiver;
    Engine::Handle<Engine::Image> _imageIconRewardProgress;
    Engine::Handle<Engine::Image> _imageIconRewardCompleted;
    Engine::Handle<Engine::Label> _labelReward;
    Engine::Handle<Engine::Image> _imageIconQuest;

    // Null until the first SetData and again after CustomUninit; the refresh and click methods
    // dereference it unchecked.
    std::shared_ptr<Game::FeaturesLogic::IQuestLogicProcessor> _questLogicProcessor;

    NERILO_FIELDS(WidgetQuest, WidgetGameBase, _goInProgress, _goCompleted, _labelDescription, _labelValue,
                  _imageProgressFill, _inputReceiver, _imageIconRewardProgress, _imageIconRewardCompleted, _labelReward,
                  _imageIconQuest)
};

} // namespace Ui
