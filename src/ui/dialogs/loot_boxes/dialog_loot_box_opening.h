#pragma once

#include "definitions/common_defs.h"
#include "engine/base/math.h"
#include "engine/base/routine.h"
#include "logic/loot_boxes/loot_box_opening_config.h"
#include "ui/dialogs/dialog_base.h"

namespace AppSystems {
class MainGamePartContext;
}
namespace Engine {
class Tween;
}
namespace Game::FeaturesView {
class CameraController;
class CameraSettingsProvider;
class CamerasHolder;
class GameScreensController;
class LootBoxOpeningSceneView;
} // namespace Game::FeaturesView

namespace Ui {

class ILootBoxRewardWidget;
class InputReceiver;
class UiManager;

/// One arrangement of the showcase, for up to so many cards.
struct LootBoxCardsShowcaseLayoutConfig {
    int MaxCount = 0;
    Engine::Handle<Engine::Object> Pivot;
    Engine::Handle<Engine::RectTransform> ContainerContent;
    /// Of the grid's cells and spacing, and of its cards.
    float Scale = 1;

    NERILO_RECORD(LootBoxCardsShowcaseLayoutConfig, MaxCount, Pivot, ContainerContent, Scale)
};

/// The ceremony of a loot box, on a stage of its own: the rewards come out card by card, and are then shown together.
/// They have been granted already. It cannot be closed before that showcase.
class DialogLootBoxOpening final : public DialogBase {
public:
    using IRewardInfo = Game::FeaturesLogic::IRewardInfo;

    void BuildView(const Game::FeaturesLogic::ILootBoxOpeningConfig& openingConfig, std::function<void()> onComplete);

    void HandleOpenClicked();
    /// Goes straight to the showcase.
    void HandleOpenAllClicked();
    void HandleCloseClicked() override;

private:
    void CustomAwake() override;
    void CustomUninit() override;

    void AddButton(const Engine::Handle<WidgetButton>& button, const char* labelKey, std::function<void()> onClick);
    void EnterStage(const Game::FeaturesLogic::ILootBoxOpeningConfig& openingConfig);
    void LeaveStage();
    void SetButtonsShown(bool shown) const;
    /// With no action, taps are not listened for.
    void AwaitTap(std::function<void()> action, bool showHint);

    Engine::Routine ProcessOpening();
    Engine::Routine OpenBox(int index);
    Engine::Routine ShowCard(IRewardInfo reward);
    void ShowRewardsFinal();

    const LootBoxCardsShowcaseLayoutConfig& GetCurrentLayout(int rewardsCount) const;
    Definitions::Tier GetRewardTier(const IRewardInfo& reward) const;
    Engine::Handle<ILootBoxRewardWidget> CreateRewardWidget(const IRewardInfo& reward, Engine::Transform& pivot);
    /// To the origin of its parent. Returns its fading in.
    Engine::Tween FlyIn(const ILootBoxRewardWidget& card, Engine::Vector2 from, float startScale, float endScale) const;

    Engine::Handle<Engine::Object> _goHeader;
    Engine::Handle<Engine::Object> _pivotButtonContinue;
    Engine::Handle<Engine::Object> _pivotButtonOpenAll;
    Engine::Handle<WidgetButton> _widgetButtonContinue;
    Engine::Handle<WidgetButton> _widgetButtonOpenAll;
    Engine::Handle<InputReceiver> _inputReceiverContinue;
    Engine::Handle<Engine::RectTransform> _pivotRewardAppear;
    /// Shown in the showcase only.
    Engine::Handle<Engine::Object> _labelTapToClaim;
    /// The currencies' header, that is.
    bool _hideHeader = true;
    /// From the fewest cards to the most.
    std::vector<LootBoxCardsShowcaseLayoutConfig> _finalShowcaseLayouts;
    float _cardFlightDelay = 0;
    float _singleCardAnimationStartScale = 1;
    float _singleCardAnimationEndScale = 1;
    float _cardAnimationStartScaleFinalShowcase = 1;
    float _cardFlightDuration = 0;
    float _cardAlphaDuration = 0;
    float _cardScaleDuration = 0;
    float _finalCardAppearStartPointDownOffset = 0;

    Game::FeaturesView::CamerasHolder* _camerasHolder = nullptr;
    Game::FeaturesView::CameraController* _cameraController = nullptr;
    Game::FeaturesView::GameScreensController* _gameScreensController = nullptr;
    UiManager* _uiManager = nullptr;
    AppSystems::MainGamePartContext* _mainGamePartContext = nullptr;

    /// With only those rewards that have a card.
    std::vector<Game::FeaturesLogic::LootBoxConfig> _lootBoxes;
    Engine::Handle<Game::FeaturesView::LootBoxOpeningSceneView> _sceneView;
    Engine::Handle<Game::FeaturesView::CameraSettingsProvider> _levelCameraSettings;
    bool _openingStarted = false;
    bool _openingFinished = false;
    bool _skipped = false;
    /// Those of the first layout's grid as the template has them, for a layout's scale to multiply.
    Engine::Vector2 _defaultGridCellSizeFinalRewards{0};
    Engine::Vector2 _defaultGridCellSpacingFinalRewards{0};
    std::function<void()> _actionOnEmptyClick;
    std::function<void()> _onComplete;

    NERILO_FIELDS(DialogLootBoxOpening, DialogBase, _goHeader, _pivotButtonContinue, _pivotButtonOpenAll,
                  _widgetButtonContinue, _widgetButtonOpenAll, _inputReceiverContinue, _pivotRewardAppear,
                  _labelTapToClaim, _hideHeader, _finalShowcaseLayouts, _cardFlightDelay,
                  _singleCardAnimationStartScale, _singleCardAnimationEndScale, _cardAnimationStartScaleFinalShowcase,
                  _cardFlightDuration, _cardAlphaDuration, _cardScaleDuration, _finalCardAppearStartPointDownOffset)
};

} // namespace Ui
