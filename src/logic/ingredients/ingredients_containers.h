#pragma once

#include "core/events/game_event.h"
#include "profile/ingredients_data.h"

namespace Game::FeaturesLogic {

/// Any capacity below zero means unlimited, except for a cargo, whose capacity is always a bound.
inline constexpr double UnlimitedCapacity = -1;

/// One saved amount under a capacity. Adding fills it and taking empties it; both then report false and the part that
/// moved. The capacity is not saved: the owner sets it.
class IngredientAmountLogic {
public:
    IngredientAmountLogic(const IngredientAmountLogic&) = delete;
    IngredientAmountLogic& operator=(const IngredientAmountLogic&) = delete;

    double StoredValue() const { return _stored; }
    bool IsInfiniteCapacity() const { return _mayBeUnlimited && _capacity < 0; }
    bool CheckIsEnough(double value) const { return value <= _stored; }
    bool CheckIsFull() const;
    double GetMissingValue() const { return _capacity - _stored; }

    void SetCapacity(double capacity);
    /// Cuts the amount down to the capacity, without an event.
    void ApplyCapacity();

    Core::GameEvent<> OnValueChanged;
    Core::GameEvent<> OnCapacityChanged;

protected:
    /// Without `mayBeUnlimited` a capacity below zero is a bound like any other.
    IngredientAmountLogic(double& stored, double capacity, bool mayBeUnlimited);
    ~IngredientAmountLogic() = default;

    bool Add(double value, double& addedValue);
    bool Withdraw(double value, double& takenAmount);

    double& _stored;

private:
    double _capacity;
    bool _mayBeUnlimited;
};

/// Holds one fixed resource: a warehouse slot, a fridge slot or an island's storage.
class IngredientsContainerSingleLogic : public IngredientAmountLogic {
public:
    IngredientsContainerSingleLogic(FeaturesData::IngredientsContainerSingleData& data, std::string resourceId,
                                    double capacity);

    const std::string& IngredientResourceId() const { return _resourceId; }

    bool TryAdd(double value, double& addedValue);
    bool TryWithdraw(double value, double& takenAmount);
    /// Raises no event.
    void Clear() { _stored = 0; }

    /// The resource and the amount that moved, which can be 0.
    Core::GameEvent<const std::string&, double> OnIngredientResourceAdded;
    Core::GameEvent<const std::string&, double> OnIngredientResourceRemoved;

private:
    std::string _resourceId;
};

/// Holds whichever resource was added last: the cargo of a carrier or a vehicle.
class DynamicIngredientsContainerSingleLogic : public IngredientAmountLogic {
public:
    DynamicIngredientsContainerSingleLogic(FeaturesData::DynamicIngredientsContainerSingleData& data, double capacity);

    /// Empty after `Clear`, but not after a withdrawal of everything.
    const std::string& IngredientResourceId() const { return _resourceId; }

    /// Drops what was held of another resource.
    bool TryAdd(const std::string& resourceId, double value, double& addedValue);
    bool TryWithdraw(double value, double& takenAmount);
    void Clear() { SwitchTo({}); }

    Core::GameEvent<> OnResourceIdChanged;

private:
    void SwitchTo(const std::string& resourceId);

    std::string& _resourceId;
};

/// Holds several resources under one total capacity: a cook's hands.
class IngredientsContainerMultiLogic {
public:
    /// Without `allowDynamicAddRemove`, naming a resource that the record lacks throws; with it, that adds the
    /// resource.
    IngredientsContainerMultiLogic(FeaturesData::IngredientsContainerMultiData& data, bool allowDynamicAddRemove,
                                   double capacity);

    bool TryAdd(const std::string& ingredientResourceId, double value, double& addedValue);
    bool TryWithdraw(const std::string& ingredientResourceId, double value, double& takenAmount);
    bool CheckIsEnough(const std::string& ingredientResourceId, double value);
    double GetValue(const std::string& ingredientResourceId) { return AmountOf(ingredientResourceId); }
    /// Those of which there is more than a crumb.
    Engine::OrderedMap<std::string, double> GetAllIngredients() const;

    /// An excess is cut from all the resources in proportion.
    void SetCapacity(double capacity);
    /// Raises no event.
    void Clear();

    Core::GameEvent<> OnValueChanged;
    Core::GameEvent<> OnCapacityChanged;

private:
    double& AmountOf(const std::string& ingredientResourceId);
    void RecalculateTotal();

    FeaturesData::IngredientsContainerMultiData& _data;
    bool _allowDynamicAddRemove;
    double _capacity;
    double _currentStoredValue = 0;
};

} // namespace Game::FeaturesLogic
