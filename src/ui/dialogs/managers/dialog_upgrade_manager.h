/*
 * Declares the dialog for a single manager, which keeps the manager's id and definition from
 * BuildView on and uses them for each later redraw and for the upgrade itself.
 */
#pragma once

#include "engine/base/math.h"
#include "ui/dialogs/dialog_base.h"

namespace AppSystems {
class MainGamePartContext;
}
namespace Definitions {
struct ManagerDef;
}
namespace Engine {
class Image;
class Label;
class ParticleSystem;
} // namespace Engine
namespace Game::FeaturesLogic {
class CurrenciesLogicManager;
class ManagersLogicManager;
} // namespace Game::FeaturesLogic

namespace Ui {

class WidgetManagerCard;

/// One manager: the card, the bonuses, and the button that hires or upgrades.
class DialogUpgradeManager final : public DialogBase {
public:
    // Must run before the other methods, as it sets the logic pointers, the id and the definition
    // that they use without checks.
    void BuildView(std::string managerId);
    // Reads the current state afresh and keeps nothing between calls, so it can be repeated at
    // will after BuildView.
    void RefreshView();
    void PlayUpgradeEffects();

private:
    void ShowManager();
    void CreateBonusRows();
    void HandleUpgradeManagerClick();

    // These three are filled by Inject in BuildView and are null until then.
    AppSystems::MainGamePartContext* _mainGamePartContext = nullptr;
    Game::FeaturesLogic::CurrenciesLogicManager* _currencyLogic = nullptr;
    Game::FeaturesLogic::ManagersLogicManager* _managersLogic = nullptr;

    Engine::Handle<WidgetManagerCard> _widgetManagerCard;
    Engine::Handle<WidgetButton> _widgetButtonClose;
    Engine::Handle<Engine::Label> _labelManagerName;
    Engine::Handle<Engine::Label> _labelManagerSpecialization;
    Engine::Handle<Engine::Transform> _pivotWidgetBonusManager;
    Engine::Handle<Engine::ParticleSystem> _particlesUpgrade;
    // The systems that take the tier colour; _particlesUpgrade is the one that is reset and
    // played.
    std::vector<Engine::Handle<Engine::ParticleSystem>> _particlesUpgradeToColoring;
    /// Rare, epic, legendary.
    std::vector<Engine::Color> _particlesUpgradeTierColors;
    Engine::Handle<WidgetButton> _widgetButtonUpgrade;
    Engine::Handle<Engine::Label> _labelUpgradeButtonTitle;
    Engine::Handle<Engine::Image> _imageIconCards;
    Engine::Handle<Engine::Label> _labelCards;
    Engine::Handle<Engine::Image> _imageIconManagersCurrency;
    Engine::Handle<Engine::Label> _labelManagersCurrencyPrice;

    std::string _managerId;
    // Points into the shared definitions and is not owned, so it must not outlive them.
    const Definitions::ManagerDef* _managerDef = nullptr;

    NERILO_FIELDS(DialogUpgradeManager, DialogBase, _widgetManagerCard, _widgetButtonClose, _labelManagerName,
                  _labelManagerSpecialization, _pivotWidgetBonusManager, _particlesUpgrade, _particlesUpgradeToColoring,
                  _particlesUpgradeTierColors, _widgetButtonUpgrade, _labelUpgradeButtonTitle, _imageIconCards,
                  _labelCards, _imageIconManagersCurrency, _labelManagersCurrencyPrice)
};

} // namespace Ui
