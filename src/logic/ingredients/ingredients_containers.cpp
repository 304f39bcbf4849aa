/*
 * Keeps ingredient amounts within their capacities, working directly on the records passed in, so
 * a change here is a change to the saved data. Single containers share the arithmetic of
 * `IngredientAmountLogic` and add their own resource id and events. The multi container does its
 * own sums, because its resources compete for one capacity. In both, a request that cannot be met
 * in full moves what it can, and the caller must read the out parameter to learn how much.
 */
#include "logic/ingredients/ingredients_containers.h"

#include "engine/base/exception.h"

#include <cmath>

namespace Game::FeaturesLogic {

namespace {

// Amounts are fractional and may stop just short of the capacity, so an exact comparison would
// miss a full container.
constexpr float FullTolerance = 0.01f;
constexpr double Crumb = 0.1;

// Asking for 5 when 3 are stored takes 3, leaves 0 and returns false. Asking for exactly what is
// stored returns true.
bool TakeFrom(double& stored, double value, double& takenAmount) {
    const bool enough = value <= stored;
    takenAmount = enough ? value : stored;
    stored -= takenAmount;
    return enough;
}

} // namespace

IngredientAmountLogic::IngredientAmountLogic(double& stored, double capacity, bool mayBeUnlimited)
    : _stored(stored), _capacity(capacity), _mayBeUnlimited(mayBeUnlimited) {
    // The saved amount may exceed the capacity now given, and is cut at once. The cut part is
    // lost: a later, larger capacity does not bring it back.
    ApplyCapacity();
}

bool IngredientAmountLogic::CheckIsFull() const {
    return std::abs(_stored - _capacity) < FullTolerance;
}

void IngredientAmountLogic::SetCapacity(double capacity) {
    _capacity = capacity;
    ApplyCapacity();
    // Raised after the cut, so listeners read the new amount. `OnValueChanged` is not raised, even
    // if the amount fell.
    OnCapacityChanged.Invoke();
}

void IngredientAmountLogic::ApplyCapacity() {
    if (!IsInfiniteCapacity() && _stored > _capacity) {
        _stored = _capacity;
    }
}

bool IngredientAmountLogic::Add(double value, double& addedValue) {
    const bool fits = IsInfiniteCapacity() || _stored + value <= _capacity;
    // Worked out before `_stored` changes, since the missing value depends on it. With 8 stored, a
    // capacity of 10 and 5 offered, 2 are added and the result is false.
    addedValue = fits ? value : GetMissingValue();
    _stored = fits ? _stored + value : _capacity;
    OnValueChanged.Invoke();
    return fits;
}

bool IngredientAmountLogic::Withdraw(double value, double& takenAmount) {
    const bool enough = TakeFrom(_stored, value, takenAmount);
    // Raised even when nothing was taken, as it is in `Add`.
    OnValueChanged.Invoke();
    return enough;
}

IngredientsContainerSingleLogic::IngredientsContainerSingleLogic(FeaturesData::IngredientsContainerSingleData& data,
                                                                 std::string resourceId, double capacity)
    : IngredientAmountLogic(data.Value, capacity, true), _resourceId(std::move(resourceId)) {}

bool IngredientsContainerSingleLogic::TryAdd(double value, double& addedValue) {
    const bool fits = Add(value, addedValue);
    // Follows `OnValueChanged`, and carries the amount that really went in, not the amount
    // offered.
    OnIngredientResourceAdded.Invoke(_resourceId, addedValue);
    return fits;
}

bool IngredientsContainerSingleLogic::TryWithdraw(double value, double& takenAmount) {
    const bool enough = Withdraw(value, takenAmount);
    OnIngredientResourceRemoved.Invoke(_resourceId, takenAmount);
    return enough;
}

DynamicIngredientsContainerSingleLogic::DynamicIngredientsContainerSingleLogic(
    FeaturesData::DynamicIngredientsContainerSingleData& data, double capacity)
    : IngredientAmountLogic(data.Value, capacity, false), _resourceId(data.IngredientResourceId) {}

bool DynamicIngredientsContainerSingleLogic::TryAdd(const std::string& resourceId, double value, double& addedValue) {
    // Offering another resource discards the old cargo even if the offered value is 0.
    if (resourceId != _resourceId) {
        SwitchTo(resourceId);
    }
    return Add(value, addedValue);
}

bool DynamicIngredientsContainerSingleLogic::TryWithdraw(double value, double& takenAmount) {
    return Withdraw(value, takenAmount);
}

void DynamicIngredientsContainerSingleLogic::SwitchTo(const std::string& resourceId) {
    _resourceId = resourceId;
    _stored = 0;
    // The amount is already 0 when listeners hear of the new id. On `Clear` this is the only
    // event, and it comes even if the cargo was empty before.
    OnResourceIdChanged.Invoke();
}

IngredientsContainerMultiLogic::IngredientsContainerMultiLogic(FeaturesData::IngredientsContainerMultiData& data,
                                                               bool allowDynamicAddRemove, double capacity)
    : _data(data), _allowDynamicAddRemove(allowDynamicAddRemove), _capacity(capacity) {
    RecalculateTotal();
}

bool IngredientsContainerMultiLogic::TryAdd(const std::string& ingredientResourceId, double value, double& addedValue) {
    // Looked up first, so an id that is not allowed throws before anything has changed.
    double& amount = AmountOf(ingredientResourceId);
    const bool fits = _capacity < 0 || _currentStoredValue + value <= _capacity;
    // The room left is shared by the resources: with a capacity of 10 and 7 held in total, an
    // offer of 5 adds 3.
    addedValue = fits ? value : _capacity - _currentStoredValue;
    amount += addedValue;
    RecalculateTotal();
    OnValueChanged.Invoke();
    return fits;
}

bool IngredientsContainerMultiLogic::TryWithdraw(const std::string& ingredientResourceId, double value,
                                                 double& takenAmount) {
    const bool enough = TakeFrom(AmountOf(ingredientResourceId), value, takenAmount);
    RecalculateTotal();
    OnValueChanged.Invoke();
    return enough;
}

bool IngredientsContainerMultiLogic::CheckIsEnough(const std::string& ingredientResourceId, double value) {
    // Goes through `AmountOf`, so in a dynamic container merely asking about an unknown resource
    // adds an entry for it.
    return value <= AmountOf(ingredientResourceId);
}

Engine::OrderedMap<std::string, double> IngredientsContainerMultiLogic::GetAllIngredients() const {
    Engine::OrderedMap<std::string, double> held;
    for (const auto& [id, amount] : _data.StoredIngredients) {
        // Exactly a crumb is left out as well. What is left out here still counts towards the
        // total.
        if (amount > Crumb) {
            held[id] = amount;
        }
    }
    return held;
}

void IngredientsContainerMultiLogic::SetCapacity(double capacity) {
    _capacity = capacity;
    RecalculateTotal();
    OnCapacityChanged.Invoke();
}

void IngredientsContainerMultiLogic::Clear() {
    for (auto& [id, amount] : _data.StoredIngredients) {
        // Entries are emptied and not erased, because a container with a fixed set would throw for
        // a missing one.
        amount = 0;
    }
    RecalculateTotal();
}

double& IngredientsContainerMultiLogic::AmountOf(const std::string& ingredientResourceId) {
    if (!_allowDynamicAddRemove && !_data.StoredIngredients.contains(ingredientResourceId)) {
        throw Engine::ArgumentException("Data for the multiple ingredient container does not contain " +
                                        ingredientResourceId);
    }
    return _data.StoredIngredients[ingredientResourceId];
}

// Sums the record anew instead of adjusting the old total, so the two cannot drift apart.
void IngredientsContainerMultiLogic::RecalculateTotal() {
    _currentStoredValue = 0;
    for (const auto& [id, amount] : _data.StoredIngredients) {
        _currentStoredValue += amount;
    }
    if (_capacity >= 0 && _currentStoredValue > _capacity) {
        for (auto& [id, amount] : _data.StoredIngredients) {
            // Amounts of 12 and 8 under a capacity of 10 are halved to 6 and 4. The total must
            // stay as it is until the loop ends, because it is the divisor for each entry.
            amount *= _capacity / _currentStoredValue;
        }
        _currentStoredValue = _capacity;
    }
}

} // namespace Game::FeaturesLogic
