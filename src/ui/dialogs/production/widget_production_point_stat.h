#pragma once

#include "ui/framework/widget_game_base.h"

namespace Definitions {
enum class ProductionPointStat;
}
namespace Engine {
class Label;
}
namespace Game::FeaturesLogic {
class ProductionPointLogic;
}

namespace Ui {

class ValuePreview;
class WidgetProgressBar;
class WidgetUpgradeButton;

/// The row of one of an island's stats, with a bar that runs to the next milestone level.
class WidgetProductionPointStat final : public WidgetGameBase {
public:
    /// It shows nothing until `SetData`.
    void BuildView();
    void SetData(const std::string& productionPointId, Definitions::ProductionPointStat productionPointStat);
    void RefreshView();

private:
    void HandleUpgradeClicked();
    void ShowLevels(const std::string& level, const std::string& cap);

    Engine::Handle<WidgetProgressBar> _widgetProgressBar;
    Engine::Handle<WidgetUpgradeButton> _widgetUpgradeButton;
    Engine::Handle<Engine::Label> _labelStatName;
    Engine::Handle<Engine::Label> _labelStatDescription;
    Engine::Handle<Engine::Label> _labelLevelBrown;
    Engine::Handle<Engine::Label> _labelLevelCapBrown;
    Engine::Handle<Engine::Label> _labelLevelWhite;
    Engine::Handle<Engine::Label> _labelLevelCapWhite;
    Engine::Handle<ValuePreview> _statValue;

    Game::FeaturesLogic::ProductionPointLogic* _productionPointLogic = nullptr;
    Definitions::ProductionPointStat _productionPointStat{};
    /// The button still has the look of a finished stat, perhaps from another island.
    bool _showsMax = false;

    NERILO_FIELDS(WidgetProductionPointStat, WidgetGameBase, _widgetProgressBar, _widgetUpgradeButton, _labelStatName,
                  _labelStatDescription, _labelLevelBrown, _labelLevelCapBrown, _labelLevelWhite, _labelLevelCapWhite,
                  _statValue)
};

} // namespace Ui
