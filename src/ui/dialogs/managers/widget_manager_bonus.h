#pragma once

#include "ui/framework/widget_game_base.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Ui {

enum class WidgetManagerBonusType {
    ManagerIslandSpeed,
    /// These two have nothing to show: their rows stay empty.
    ManagerIslandCapacity,
    ManagerIslandAmount,
    ManagerChefMasterpieceChance,
    ManagerChefSpeedUpChance,
    ManagerCoChefSpeedUp,
};

/// One thing that a manager does, with its value now and at the next level.
class WidgetManagerBonus final : public WidgetGameBase {
public:
    void BuildView(std::string managerId, WidgetManagerBonusType bonusType);
    /// An empty `bonusImageId` hides the icons.
    void SetData(std::string bonusName, std::string labelBefore, std::string labelAfter, std::string description,
                 std::string_view bonusImageId);
    void UpdateValues(std::string labelBefore, std::string labelAfter);

private:
    void RefreshView();

    Engine::Handle<Engine::Label> _labelBonusName;
    Engine::Handle<Engine::Label> _labelBeforeMultiplier;
    Engine::Handle<Engine::Label> _labelAfterMultiplier;
    Engine::Handle<Engine::Label> _labelBonusDescription;
    Engine::Handle<Engine::Image> _imageIconBefore;
    Engine::Handle<Engine::Image> _imageIconAfter;

    std::string _managerId;
    WidgetManagerBonusType _bonusType{};

    NERILO_FIELDS(WidgetManagerBonus, WidgetGameBase, _labelBonusName, _labelBeforeMultiplier, _labelAfterMultiplier,
                  _labelBonusDescription, _imageIconBefore, _imageIconAfter)
};

} // namespace Ui
