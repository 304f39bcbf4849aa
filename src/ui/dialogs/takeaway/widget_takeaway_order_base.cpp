/*
 * Draws the parts that offered and accepted orders share. ShowOrder clears the widgets of the
 * previous order, sets the customer and adds a widget for each recipe; the subclass then appends
 * its rewards to the same list, so the next call removes both.
 */
#include "ui/dialogs/takeaway/widget_takeaway_order_base.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "profile/level_data.h"
#include "services/context/main_game_part_context.h"
#include "ui/framework/view_support.h"
#include "ui/kit/preloaded_sprite.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(WidgetTakeawayOrderDish)

void WidgetTakeawayOrderDish::BuildView(const std::string& recipeId, int targetCount) {
    _imageDishIcon->SetSprite(DishIcon(recipeId));
    _labelDishesCount->SetText(std::to_string(targetCount));
}

void WidgetTakeawayOrderBase::CustomUninit() {
    _tempWidgets.clear();
    WidgetGameBase::CustomUninit();
}

void WidgetTakeawayOrderBase::ShowOrder(const Game::FeaturesData::GeneratedOrderData& order) {
    // The member is emptied before the loop, so it holds no removed widgets while the removals
    // run.
    for (const auto& widget : std::exchange(_tempWidgets, {})) {
        RemoveInnerView(widget);
    }
    const auto& def =
        Core::DependencyScope::Game().Resolve<AppSystems::MainGamePartContext>().MainDefs().TakeawayOrders;
    const bool vip = order.RewardType == Definitions::TakeawayOrderRewardType::Vip;
    // The visitor index is looked up only for a regular order; one outside the icon list throws.
    _imageCustomer->SetSprite(
        PreloadedSprite(vip ? def.VipVisitorIcon : def.VisitorIcons.at(static_cast<size_t>(order.VisitorIconId))));
    for (const auto& [recipeId, count] : order.Recipes) {
        _tempWidgets.emplace_back(_viewBuilder->CreateTakeawayOrderDish(this, *_containerRecipes, recipeId, count));
    }
}

} // namespace Ui
