#pragma once

#include "engine/base/routine.h"
#include "logic/loot_boxes/loot_box_opening_config.h"
#include "view/camera/camera_settings_provider.h"
#include "view/loot_boxes/loot_box_view.h"

namespace Game::FeaturesView {

/// The stage of one opening. It holds all of the opening's boxes, and shows one at a time.
class LootBoxOpeningSceneView final : public Engine::Component {
public:
    /// Brings on the first box.
    void Init(const FeaturesLogic::ILootBoxOpeningConfig& openingConfig);

    /// Lasts as long as that box takes to appear.
    Engine::Routine SetActiveLootBox(int index);
    void SetLootboxOpenedImmediate(int index);

    void StartLootBoxOpening() const { _currentLootbox->PlayOpeningAnimation(); }
    void PlayLootBoxTouch() const { _currentLootbox->PlayTouchAnimation(); }
    void PlayVfxTouch() const { _currentLootbox->PlayVfxTouch(); }
    void SetLootBoxVfx(Definitions::Tier tier) const { _currentLootbox->SetVfx(tier); }

    /// Where the cards come out.
    Engine::Vector3 GetRewardStartPosition() const;
    FeaturesView::CameraSettingsProvider& CameraSettingsProvider() const { return *_cameraSettingsProvider; }

private:
    LootBoxView& Display(int index);

    Engine::Handle<LootBoxOpeningCameraSettingsProvider> _cameraSettingsProvider;
    Engine::Handle<Engine::Object> _pivotLootBoxSingle;

    FeaturesLogic::ILootBoxOpeningConfig _openingConfig;
    std::vector<Engine::Handle<LootBoxView>> _lootBoxes;
    Engine::Handle<LootBoxView> _currentLootbox;

    NERILO_FIELDS(LootBoxOpeningSceneView, Engine::Component, _cameraSettingsProvider, _pivotLootBoxSingle)
};

} // namespace Game::FeaturesView
