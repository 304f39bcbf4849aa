/*
 * Turns a level's list of feature definitions into cards under a given pivot, one card type per
 * kind of feature. CreateFeatureCards picks the builder by the feature's concrete type, and each
 * widget's BuildView then fills its icons and labels from that definition. The new-level dialog
 * and the map widget share this entry point.
 */
#include "ui/dialogs/global_levels/feature_cards.h"

#include "core/helpers/overloaded.h"
#include "core/serialization/visit_kind.h"
#include "definitions/definitions_holder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/context/game_part_context.h"
#include "ui/framework/view_support.h"
#include "ui/kit/preloaded_sprite.h"

namespace Ui {

using namespace Definitions;

NERILO_REGISTER_COMPONENT(WidgetGlobalLevelFeatureLimitIncrease)
NERILO_REGISTER_COMPONENT(WidgetGlobalLevelFeatureNewManager)
NERILO_REGISTER_COMPONENT(WidgetGlobalLevelFeatureNewResource)

void CreateFeatureCards(ViewBuilderManager& viewBuilder, WidgetGameBase& parent, Engine::Transform& pivot,
                        const std::vector<std::shared_ptr<IGlobalLevelFeatureDef>>& features) {
    // One overload per feature kind. A new kind of feature needs a lambda here as well as a widget
    // of its own.
    const Core::Overloaded create{
        [&](const LimitIncreaseGlobalLevelFeatureDef& feature) {
            viewBuilder.CreateGlobalLevelFeatureLimitIncrease(&parent, pivot, feature);
        },
        [&](const NewManagerGlobalLevelFeatureDef& feature) {
            viewBuilder.CreateGlobalLevelFeatureNewManager(&parent, pivot, feature);
        },
        [&](const NewResourceGlobalLevelFeatureDef& feature) {
            viewBuilder.CreateGlobalLevelFeatureNewResource(&parent, pivot, feature);
        },
    };
    for (const auto& feature : features) {
        // A null entry stops the loop with an exception; cards created for earlier entries are not
        // removed here.
        if (!feature) {
            throw Engine::ArgumentException("feature is out of range");
        }
        Core::VisitKind(*feature, create);
    }
}

void WidgetGlobalLevelFeatureLimitIncrease::BuildView(const LimitIncreaseGlobalLevelFeatureDef& feature) {
    using enum GlobalLevelLimitIncreaseEntity;
    // The four icons overlap in role: each is switched on or off by comparison, so at most one
    // stays visible, whatever the template had active.
    _imageIconCook->GetObject().SetActive(feature.LimitIncreaseEntity == Cook);
    _imageIconCarrier->GetObject().SetActive(feature.LimitIncreaseEntity == Carrier);
    _imageIconTruck->GetObject().SetActive(feature.LimitIncreaseEntity == Truck);
    _imageIconShip->GetObject().SetActive(feature.LimitIncreaseEntity == Ship);
    _labelCurrent->SetText(std::to_string(feature.CurrentLimit));
    _labelNext->SetText(std::to_string(feature.NextLimit));
}

void WidgetGlobalLevelFeatureNewManager::BuildView(const NewManagerGlobalLevelFeatureDef& feature) {
    const auto& defs = Core::DependencyScope::Game().Resolve<AppSystems::IGamePartContext>().Defs();
    // at() throws if the definitions have no manager with this id.
    _imageIcon->SetSprite(PreloadedSprite(defs.Managers.Managers.at(feature.ManagerId).Icon));
}

void WidgetGlobalLevelFeatureNewResource::BuildView(const NewResourceGlobalLevelFeatureDef& feature) {
    _imageIcon->SetSprite(IngredientIcon(feature.IngredientResourceId));
}

} // namespace Ui
