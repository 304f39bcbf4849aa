/*
 * Creates all boxes of an opening up front, hidden, and switches between them through Display,
 * which keeps exactly the current one active. Init has to come first, since the other methods work
 * on the current box or on the list it fills.
 */
#include "view/loot_boxes/loot_box_opening_scene_view.h"

#include "core/coroutines/waits.h"
#include "core/injection/dependency_scope.h"
#include "core/resources/resource_manager.h"
#include "definitions/loot_boxes_defs.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template.h"

namespace Game::FeaturesView {

using namespace Engine;

void LootBoxOpeningSceneView::Init(const FeaturesLogic::ILootBoxOpeningConfig& openingConfig) {
    const auto& resources = Core::DependencyScope::Game().Resolve<Core::ResourceManager>();
    // Keeps a copy, because SetActiveLootBox reads the appearance times from it later.
    _openingConfig = openingConfig;
    for (const FeaturesLogic::LootBoxConfig& config : _openingConfig.LootBoxes) {
        const auto source = resources.LoadResourcePreloaded<Template>(config.LootBoxViewDef->Prefab);
        auto& box = Instantiate(*source, _pivotLootBoxSingle.Get()).GetComponent<LootBoxView>();
        box.Init();
        box.GetObject().SetActive(false);
        // Boxes are added in the order of the configuration, so one index serves for both lists.
        _lootBoxes.emplace_back(&box);
    }
    // Needs at least one box: on an empty list the lookup in Display throws.
    Display(0).PlayAppearAnimation();
}

Routine LootBoxOpeningSceneView::SetActiveLootBox(int index) {
    Display(index).PlayAppearAnimation();
    co_yield Core::CoroutineSystemWaitForSeconds(
        _openingConfig.LootBoxes.at(index).LootBoxViewDef->AppearAnimationDuration);
}

void LootBoxOpeningSceneView::SetLootboxOpenedImmediate(int index) {
    Display(index).PlayOpeningAnimation();
}

Vector3 LootBoxOpeningSceneView::GetRewardStartPosition() const {
    constexpr Vector3 AboveBox{0, 2, 0};
    return _currentLootbox->GetTransform().Position() + AboveBox;
}

LootBoxView& LootBoxOpeningSceneView::Display(int index) {
    // Hiding comes before showing, so asking for the current box again turns it off and on, and it
    // ends up visible.
    if (_currentLootbox) {
        _currentLootbox->GetObject().SetActive(false);
    }
    _currentLootbox = _lootBoxes.at(index);
    _currentLootbox->GetObject().SetActive(true);
    return *_currentLootbox;
}

NERILO_REGISTER_COMPONENT(LootBoxOpeningSceneView)

} // namespace Game::FeaturesView
