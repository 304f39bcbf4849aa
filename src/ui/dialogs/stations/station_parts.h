#pragma once

#include <optional>
#include <string>

namespace Engine {
class Image;
}

namespace Ui {
class WidgetUpgradeButton;
}

/// What the rows of the station sheets and the managers do alike.
namespace Ui::StationParts {

/// The price of the next level, or the look of the last level when there is none.
void ShowUpgradePrice(WidgetUpgradeButton& button, std::optional<double> price);
/// One of the preloaded sprites.
void ShowSprite(Engine::Image& image, std::string_view name);
void ShowIngredientIcon(Engine::Image& image, const std::string& ingredientResourceId);
/// "12/1.5 K"
std::string FillText(double stored, double capacity);
const std::string& SoftCurrencyId();

} // namespace Ui::StationParts
