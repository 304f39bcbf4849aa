/*
 * Runs the opening of one or more loot boxes as a coroutine on a separate scene with its own
 * camera. BuildView copies the boxes, wires the buttons and enters the stage; the first open click
 * starts ProcessOpening, which goes through the boxes and ends in the final showcase. Taps are
 * routed through a single replaceable action, _actionOnEmptyClick, whose meaning changes with the
 * phase. _skipped cuts the card-by-card part short, and _openingFinished guards closing.
 * LeaveStage undoes EnterStage, whether the player closes the dialog or it is torn down.
 */
#include "ui/dialogs/loot_boxes/dialog_loot_box_opening.h"

#include "core/resources/resource_manager.h"
#include "definitions/definitions_holder.h"
#include "engine/animation/tween.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_group.h"
#include "generated/labels_map.h"
#include "services/context/main_game_part_context.h"
#include "ui/dialogs/loot_boxes/widget_loot_box_rewards.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/input/input_receiver.h"
#include "ui/kit/widgets/widget_empty.h"
#include "ui/labels/ui_colors.h"
#include "view/camera/camera_controller.h"
#include "view/camera/cameras_holder.h"
#include "view/loot_boxes/loot_box_opening_scene_view.h"
#include "view/world/game_screens_controller.h"
#include "view/world/main_level_scene_installer.h"

namespace Ui {

using namespace Engine;
using namespace Game::FeaturesLogic;
using namespace Game::FeaturesView;
using Definitions::Tier;
using Seconds = Core::CoroutineSystemWaitForSeconds;

NERILO_REGISTER_COMPONENT(DialogLootBoxOpening)

void DialogLootBoxOpening::BuildView(const ILootBoxOpeningConfig& openingConfig, std::function<void()> onComplete) {
    Core::DependencyScope::Game().Inject(_camerasHolder, _cameraController, _gameScreensController, _uiManager,
                                         _mainGamePartContext);
    _onComplete = std::move(onComplete);
    _skipped = _openingStarted = _openingFinished = false;
    // A copy, so the filtering below leaves the caller's config as it was.
    _lootBoxes = openingConfig.LootBoxes;
    for (LootBoxConfig& box : _lootBoxes) {
        // A box within the box has an opening of its own in the queue.
        std::erase_if(box.GeneratedRewards,
                      [](const IRewardInfo& reward) { return std::holds_alternative<LootBoxRewardInfo>(reward); });
    }

    AddButton(_widgetButtonContinue, Generated::LabelsMap::LootBox_Open, [this] { HandleOpenClicked(); });
    AddButton(_widgetButtonOpenAll, Generated::LabelsMap::LootBox_OpenAll, [this] { HandleOpenAllClicked(); });
    SetButtonsShown(true);
    _subscribeAggregator->ListenGameEvent(_inputReceiverContinue->OnPointerClickEvent, [this] {
        // The action is copied before the call because it may replace or clear
        // _actionOnEmptyClick, as the one in ShowCard does; calling the member directly would
        // destroy the function while it runs.
        if (const auto action = _actionOnEmptyClick) {
            action();
        }
    });
    // Until the opening starts, a tap outside the buttons does the same as the open button.
    AwaitTap([this] { HandleOpenClicked(); }, false);

    _goHeader->SetActive(false);
    for (const auto& layout : _finalShowcaseLayouts) {
        layout.Pivot->SetActive(false);
    }
    EnterStage(openingConfig);
}

void DialogLootBoxOpening::CustomAwake() {
    // Read before ShowRewardsFinal overwrites the grid's sizes. There must be at least one layout.
    const auto& grid = _finalShowcaseLayouts.front().ContainerContent->GetObject().GetComponent<Grid>();
    _defaultGridCellSizeFinalRewards = grid.CellSize();
    _defaultGridCellSpacingFinalRewards = grid.Spacing();
}

void DialogLootBoxOpening::CustomUninit() {
    // Still on it only if the dialog is closed from outside.
    LeaveStage();
    _actionOnEmptyClick = nullptr;
    _onComplete = nullptr;
    Tweens::Kill(this);
    DialogBase::CustomUninit();
}

void DialogLootBoxOpening::AddButton(const Handle<WidgetButton>& button, const char* labelKey,
                                     std::function<void()> onClick) {
    _viewBuilder->AddInnerView(this, button,
                               ButtonConfig::CreateGreen()
                                   .SetLocalization(labelKey)
                                   .SetLabelColor(UiColors::PurchaseButtonUpperColor)
                                   .SetActiveClick(std::move(onClick)));
}

void DialogLootBoxOpening::EnterStage(const ILootBoxOpeningConfig& openingConfig) {
    const auto& scope = Core::DependencyScope::Game();
    const auto stage = scope.Resolve<Core::ResourceManager>().LoadResourcePreloaded<Template>("LootBoxSceneView");
    // Kept so that LeaveStage can give the camera back its level settings.
    _levelCameraSettings = &scope.Resolve<MainLevelSceneInstaller>().MainMapCameraSettingsProvider();
    _sceneView = &Instantiate(*stage).GetComponent<LootBoxOpeningSceneView>();
    _sceneView->Init(openingConfig);

    // Must come before SetData, which switches the provider: the level's camera position is saved
    // to the one still in use.
    _cameraController->SaveCurrentLastPositionToCurrentProvider();
    _cameraController->SetData(_sceneView->CameraSettingsProvider());
    _cameraController->SetToCurrentSettingsImmediate(true);
    if (_hideHeader) {
        _gameScreensController->SetCurrenciesHeaderActive(false);
    }
    _uiManager->SetEffectsCanvasActive(false);
}

void DialogLootBoxOpening::LeaveStage() {
    // A null view means the stage was already left, so the call from CustomUninit after a normal
    // close does nothing.
    if (!_sceneView) {
        return;
    }
    if (_hideHeader) {
        _gameScreensController->SetCurrenciesHeaderActive(true);
    }
    _uiManager->SetEffectsCanvasActive(true);
    _cameraController->SetData(*_levelCameraSettings);
    _cameraController->SetToCurrentSettingsImmediate(true);
    // The exchange clears the handle along with the destruction, which is what the check at the
    // top relies on.
    Destroy(std::exchange(_sceneView, nullptr)->GetObject());
}

void DialogLootBoxOpening::SetButtonsShown(bool shown) const {
    _pivotButtonContinue->SetActive(shown);
    _pivotButtonOpenAll->SetActive(shown);
}

void DialogLootBoxOpening::AwaitTap(std::function<void()> action, bool showHint) {
    _actionOnEmptyClick = std::move(action);
    // The receiver is active just while there is an action, so a null action also stops it from
    // taking taps.
    _inputReceiverContinue->GetObject().SetActive(_actionOnEmptyClick != nullptr);
    _labelTapToClaim->SetActive(showHint);
}

void DialogLootBoxOpening::HandleOpenClicked() {
    // The exchange lets the first call through and ignores later ones, so a tap, a button or
    // open-all cannot start a second coroutine.
    if (!std::exchange(_openingStarted, true)) {
        AwaitTap(nullptr, false);
        _pivotButtonContinue->SetActive(false);
        _processAggregator->RegisterCoroutine(ProcessOpening());
    }
}

void DialogLootBoxOpening::HandleOpenAllClicked() {
    // If the opening is already running, HandleOpenClicked does nothing and the coroutines pick up
    // this flag at their next check. Otherwise it starts with the flag set and goes through the
    // boxes without showing cards.
    _skipped = true;
    SetButtonsShown(false);
    HandleOpenClicked();
}

void DialogLootBoxOpening::HandleCloseClicked() {
    // Refuses to close until ShowRewardsFinal sets the flag, and clears it so that a second tap
    // has no effect.
    if (!std::exchange(_openingFinished, false)) {
        return;
    }
    LeaveStage();
    DialogBase::HandleCloseClicked();
    // Taken out of the member before the call, so it runs at most once.
    if (const auto onComplete = std::exchange(_onComplete, nullptr)) {
        onComplete();
    }
}

Routine DialogLootBoxOpening::ProcessOpening() {
    constexpr float PauseBeforeShowcase = 0.5f;
    for (int index = 0; index < std::ssize(_lootBoxes); ++index) {
        // Checked anew for each box: if the player skips during box 0 of three, boxes 1 and 2 are
        // set open at once, without a pause between them.
        if (_skipped) {
            const auto& rewards = _lootBoxes[index].GeneratedRewards;
            _sceneView->SetLootboxOpenedImmediate(index);
            // A skipped box takes the effect of its last reward, the one it would have ended on if
            // opened card by card.
            _sceneView->SetLootBoxVfx(rewards.empty() ? Tier::Rare : GetRewardTier(rewards.back()));
        } else {
            co_yield OpenBox(index);
        }
    }
    co_yield Seconds(PauseBeforeShowcase);
    ShowRewardsFinal();
}

Routine DialogLootBoxOpening::OpenBox(int index) {
    const LootBoxConfig& box = _lootBoxes[index];
    // The first box needs no switch; later ones are brought forward and waited for.
    if (index > 0) {
        co_yield _sceneView->SetActiveLootBox(index);
    }
    _sceneView->StartLootBoxOpening();
    if (box.GeneratedRewards.empty()) {
        _sceneView->SetLootBoxVfx(Tier::Rare);
    }
    for (const IRewardInfo& reward : box.GeneratedRewards) {
        _sceneView->SetLootBoxVfx(GetRewardTier(reward));
        // Compares addresses to find the first reward: the opening animation is waited for once
        // per box, after the effect is set to that reward's tier.
        if (&reward == &box.GeneratedRewards.front()) {
            co_yield Seconds(box.LootBoxViewDef->OpeningAnimationDuration);
        }
        co_yield ShowCard(reward);
        // The remaining cards of this box are left out here, but still appear in the showcase.
        if (_skipped) {
            break;
        }
    }
}

// The reward is taken by value, so the coroutine keeps its own copy across its waits.
Routine DialogLootBoxOpening::ShowCard(IRewardInfo reward) {
    _sceneView->PlayLootBoxTouch();
    _sceneView->PlayVfxTouch();
    co_yield Seconds(_cardFlightDelay);

    const Handle<ILootBoxRewardWidget> card = CreateRewardWidget(reward, *_pivotRewardAppear);
    // Converts the reward's place in the 3D scene to the canvas, so the card seems to rise out of
    // the box.
    const Vector2 inBox = _uiManager->WorldPointToCanvas(_camerasHolder->MainCamera(),
                                                         _sceneView->GetRewardStartPosition(), *_pivotRewardAppear);
    FlyIn(*card, inBox, _singleCardAnimationStartScale, _singleCardAnimationEndScale);
    co_yield Seconds(_cardFlightDuration);

    card->PlayBackgroundEffect();
    // The action merely clears itself, and the loop below takes that as the tap. A skip ends the
    // same wait.
    AwaitTap([this] { _actionOnEmptyClick = nullptr; }, false);
    while (_actionOnEmptyClick && !_skipped) {
        co_yield NextFrame;
    }
    // After a tap the action is already null but the receiver is still active; after a skip both
    // remain. This resets either case.
    AwaitTap(nullptr, false);
    RemoveInnerView(card);
}

void DialogLootBoxOpening::ShowRewardsFinal() {
    std::vector<IRewardInfo> rewards;
    for (const LootBoxConfig& box : _lootBoxes) {
        std::ranges::copy(box.GeneratedRewards, std::back_inserter(rewards));
    }
    const auto& layout = GetCurrentLayout(static_cast<int>(rewards.size()));
    layout.Pivot->SetActive(true);
    auto& grid = layout.ContainerContent->GetObject().GetComponent<Grid>();
    // Scales the stored defaults rather than the grid's present values, so scaling never builds
    // up. A cell of 200 at scale 0.5 becomes 100.
    grid.SetCellSize(_defaultGridCellSizeFinalRewards * layout.Scale);
    grid.SetSpacing(_defaultGridCellSpacingFinalRewards * layout.Scale);
    _goHeader->SetActive(true);

    for (const IRewardInfo& reward : rewards) {
        // The grid positions the empty slot, which leaves the card inside it free to fly to the
        // slot's origin.
        const auto slot = _viewBuilder->CreateEmpty(this, *layout.ContainerContent);
        const auto card = CreateRewardWidget(reward, slot->GetTransform());
        // FlyIn returns the fade, so the background effect starts when the fade ends, not when the
        // flight does.
        FlyIn(*card, {0, -_finalCardAppearStartPointDownOffset}, _cardAnimationStartScaleFinalShowcase, layout.Scale)
            .OnComplete([card] { card->PlayBackgroundEffect(); });
    }
    SetButtonsShown(false);
    // Set before the closing tap is armed, since HandleCloseClicked ignores calls without it.
    _openingFinished = true;
    AwaitTap([this] { HandleCloseClicked(); }, true);
}

const LootBoxCardsShowcaseLayoutConfig& DialogLootBoxOpening::GetCurrentLayout(int rewardsCount) const {
    // Takes the first layout with enough room, which relies on ascending MaxCount. With limits of
    // 3 and 6, four rewards get the second layout, and eight get it too, as the last one.
    const auto fitting = std::ranges::find_if(_finalShowcaseLayouts,
                                              [=](const auto& layout) { return layout.MaxCount >= rewardsCount; });
    return fitting != _finalShowcaseLayouts.end() ? *fitting : _finalShowcaseLayouts.back();
}

Tier DialogLootBoxOpening::GetRewardTier(const IRewardInfo& reward) const {
    // Manager cards alone have a tier of their own; other rewards count as Rare.
    const auto* cards = std::get_if<ManagerCardRewardInfo>(&reward);
    return cards != nullptr ? _mainGamePartContext->MainDefs().Managers.Managers.at(cards->ManagerId).Tier : Tier::Rare;
}

Handle<ILootBoxRewardWidget> DialogLootBoxOpening::CreateRewardWidget(const IRewardInfo& reward, Transform& pivot) {
    if (const auto* cards = std::get_if<ManagerCardRewardInfo>(&reward)) {
        return _viewBuilder->CreateLootBoxRewardManagerCards(this, pivot, *cards);
    }
    // std::get throws for any other kind of reward; BuildView has already removed the nested loot
    // boxes.
    return _viewBuilder->CreateLootBoxRewardCurrency(this, pivot, std::get<CurrencyRewardInfo>(reward));
}

Tween DialogLootBoxOpening::FlyIn(const ILootBoxRewardWidget& card, Vector2 from, float startScale,
                                  float endScale) const {
    RectTransform& rect = card.GetRectTransform();
    // The starting state is applied at once, so the card is not seen at its final place before the
    // tweens begin.
    rect.SetAnchoredPosition(from);
    rect.SetLocalScale(Vector3(startScale));
    card.Group().SetAlpha(0);

    Tweens::Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, Vector2(0),
                     _cardFlightDuration)
        .SetId(this);
    // Movement, scale and fade have separate durations and may end at different times. All carry
    // this dialog as id, so CustomUninit can kill them together.
    Tweens::Scale(rect, Vector3(endScale), _cardScaleDuration).SetId(this);
    return Tweens::Property(card.Group(), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1.0f, _cardAlphaDuration)
        .SetEase(Ease::OutSine)
        .SetId(this);
}

} // namespace Ui
