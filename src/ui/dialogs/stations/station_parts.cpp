/*
 * Small stateless helpers that station rows share for prices, ingredient icons, fill texts and the
 * soft currency id. Those that need game data resolve the context from the game scope on each
 * call, so they hold nothing between calls.
 */
#include "ui/dialogs/stations/station_parts.h"

#include "core/injection/dependency_scope.h"
#include "engine/ui/image.h"
#include "services/context/game_part_context.h"
#include "services/formatting/scientific_notation.h"
#include "ui/kit/preloaded_sprite.h"
#include "ui/kit/widget_upgrade_button.h"
#include "ui/labels/ui_helper.h"

namespace Ui::StationParts {

using AppSystems::IGamePartContext;
using Core::DependencyScope;

void ShowUpgradePrice(WidgetUpgradeButton& button, std::optional<double> price) {
    // Tests whether a price is present, not its value: a price of 0 is still shown as a price.
    if (price) {
        button.SetPrice(*price, true, false);
    } else {
        button.SetMax();
    }
}

void ShowIngredientIcon(Engine::Image& image, const std::string& ingredientResourceId) {
    const auto& context = DependencyScope::Game().Resolve<IGamePartContext>();
    image.SetSprite(
        PreloadedSprite(UiHelper::GetResourceSpriteNameForIngredientResource(context, ingredientResourceId)));
}

std::string FillText(double stored, double capacity) {
    using AppSystems::ScientificNotation::ShowPossession;
    // Each side is formatted by itself, so the two can carry different units.
    return ShowPossession(stored) + "/" + ShowPossession(capacity);
}

const std::string& SoftCurrencyId() {
    return DependencyScope::Game().Resolve<IGamePartContext>().CurrencyIdSoft();
}

} // namespace Ui::StationParts
