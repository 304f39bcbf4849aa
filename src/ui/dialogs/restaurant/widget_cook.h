#pragma once

#include "ui/dialogs/stations/widget_worker.h"

namespace Game::FeaturesLogic {
class CookLogic;
class RestaurantLogicManager;
} // namespace Game::FeaturesLogic

namespace Ui {

class ValuePreview;

/// A cook's row, with what the cook adds to the price of a dish.
class WidgetCook final : public WidgetWorker {
public:
    void BuildView(int cookIndex);

    /// "+38%" for 1.375. Halves go to the even number.
    static std::string DishPriceBonusText(float multiplier);

private:
    WorkerStatus Status() const override;
    std::optional<std::string> LockReason() const override;
    void ShowValues(int level, bool isMaxLevel) override;
    bool TryUnlock() override;
    bool TryUpgradeLevel() override;
    Game::FeaturesLogic::CookLogic& Cook() const;

    Game::FeaturesLogic::RestaurantLogicManager* _restaurantLogic = nullptr;
    Engine::Handle<ValuePreview> _dishPriceBonus;
    int _cookIndex = 0;

    NERILO_FIELDS(WidgetCook, WidgetWorker, _dishPriceBonus)
};

} // namespace Ui
