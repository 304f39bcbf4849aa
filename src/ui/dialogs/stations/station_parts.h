#pragma once

#include <optional>
#include <string>

namespace Engine {
class Image;
}

namespace Ui {
class WidgetUpgradeButton;
}

/// What the rows of all the station sheets do alike.
namespace Ui::StationParts {

/// The price of the next level, or the look of the last level when there is none.
void ShowUpgradePrice(WidgetUpgradeButton& button, std::optional<double> price);
void ShowIngredientIcon(Engine::Image& image, const std::string& ingredientResourceId);
/// "12/1.5 K"
std::string FillText(double stored, double capacity);
const std::string& SoftCurrencyId();

} // namespace Ui::StationParts
