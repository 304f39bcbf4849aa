#pragma once

#include "engine/base/handle.h"

#include <functional>
#include <optional>

namespace Ui {

class ViewBuilderManager;
class WidgetGameBase;
class WidgetUpgradeButton;

/// Builds a card's "Unlock", which buys once for coins.
void AddUnlockButton(ViewBuilderManager& viewBuilder, WidgetGameBase& card,
                     const Engine::Handle<WidgetUpgradeButton>& button, std::function<void()> unlock);
/// Builds a card's "Upgrade", which keeps buying for coins while it is held.
void AddUpgradeButton(ViewBuilderManager& viewBuilder, WidgetGameBase& card,
                      const Engine::Handle<WidgetUpgradeButton>& button, std::function<void()> upgrade);
/// The price of the next level, or the look of the last level when there is none.
void ShowUpgradePrice(WidgetUpgradeButton& button, std::optional<double> price);

} // namespace Ui
