#pragma once

#include "definitions/common_defs.h"
#include "engine/base/math.h"
#include "ui/framework/state_visibility.h"
#include "ui/framework/widget_game_base.h"

namespace Definitions {
struct ManagerDef;
}
namespace Engine {
class Button;
class GradientFill;
class Image;
class Label;
} // namespace Engine
namespace Game::FeaturesLogic {
class ManagersLogicManager;
}

namespace Ui {

class GrayscaleEffectBase;
class WidgetButton;
class WidgetProgressBar;

/// Whom a card shows, and how. With only the id given, it is a picture in full colour that takes no clicks.
struct ManagerCardConfig {
    enum class ClickHandleType { Disabled, OpenIfUnlocked, ForceOpen };
    static constexpr int RealLevel = -1;

    /// For a card on the sheet of the manager's station.
    static ManagerCardConfig AtStation(std::string managerId) {
        return {.ManagerId = std::move(managerId),
                .ClickOpensUpgrade = ClickHandleType::ForceOpen,
                .GrayscaleEffects = true};
    }

    std::string ManagerId;
    ClickHandleType ClickOpensUpgrade = ClickHandleType::Disabled;
    /// These two apply while the manager is not hired.
    bool ShowUnlockButton = false;
    bool GrayscaleEffects = false;
    int ForcedLevelValue = RealLevel;
};

/// A manager's portrait in the colours of the tier, with the level and the cards collected towards the next.
class WidgetManagerCard final : public WidgetGameBase {
public:
    void BuildView(ManagerCardConfig managerCardConfig);
    void SetData(ManagerCardConfig managerCardConfig);
    void RefreshView();

    /// "3/5", with the first number red while it is the smaller.
    static std::string CardsText(int held, int needed);

private:
    using TierCard = StateVisibility<Definitions::Tier>;

    void ShowTier(Definitions::Tier tier);
    void ShowBonusIcons(const Definitions::ManagerDef& managerDef);
    void ShowLevel();
    void ShowCards();
    void HandleClick();
    void HandleUnlockClicked();
    const std::string& ManagerId() const { return _managerCardConfig.ManagerId; }

    Game::FeaturesLogic::ManagersLogicManager* _managersLogic = nullptr;

    Engine::Handle<Engine::Image> _imageIcon;
    Engine::Handle<WidgetButton> _widgetButtonUnlock;
    Engine::Handle<Engine::Label> _labelUpgradeButtonTitle;
    Engine::Handle<Engine::Label> _labelCards;
    Engine::Handle<Engine::GradientFill> _gradientManagerBg;
    Engine::Handle<Engine::GradientFill> _gradientManagerBorder;
    /// How far the portrait moves to make room for the hire button.
    Engine::Vector2 _imageIconOffset{0};
    Engine::Handle<Engine::Image> _imageAlert;
    Engine::Handle<Engine::Image> _imageRedMarker;
    Engine::Handle<Engine::Label> _labelLevel;
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<WidgetProgressBar> _widgetUpgradeProgressbar;
    Engine::Handle<Engine::Object> _goManagerEffectsContainer;
    Engine::Handle<Engine::Object> _goManagerLvlContainer;
    std::vector<Engine::Handle<Engine::Image>> _imageManagerEffects;
    std::vector<TierCard> _tierCards;
    std::vector<Engine::Handle<GrayscaleEffectBase>> _grayscaleEffects;

    ManagerCardConfig _managerCardConfig;

    NERILO_FIELDS(WidgetManagerCard, WidgetGameBase, _imageIcon, _widgetButtonUnlock, _labelUpgradeButtonTitle,
                  _labelCards, _gradientManagerBg, _gradientManagerBorder, _imageIconOffset, _imageAlert,
                  _imageRedMarker, _labelLevel, _button, _widgetUpgradeProgressbar, _goManagerEffectsContainer,
                  _goManagerLvlContainer, _imageManagerEffects, _tierCards, _grayscaleEffects)
};

} // namespace Ui
