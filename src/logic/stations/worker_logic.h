#pragma once

#include "logic/stations/soft_wallet.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace Game::FeaturesLogic {

/// What cooks, carriers and vehicles have in common: a saved record with a state, and a table of levels to buy.
template <class Def, class Data>
class WorkerLogic {
public:
    WorkerLogic(const WorkerLogic&) = delete;
    WorkerLogic& operator=(const WorkerLogic&) = delete;

    bool IsUnlocked() const { return _data.Unlocked; }
    int Level() const { return _data.Level; }
    auto State() const { return _data.State; }

    double GetUnlockPrice() const { return _def.UnlockPrice; }
    bool CheckIsMaxLevel() const { return Level() >= std::ssize(_def.Levels) - 1; }
    /// Throws at the maximum level.
    double GetUpgradePrice() const { return _def.Levels.at(Level() + 1).UpgradePrice; }
    bool EnoughToUpgrade() const { return !CheckIsMaxLevel() && _wallet.CanAfford(GetUpgradePrice()); }

protected:
    WorkerLogic(const Def& def, Data& data) : _def(def), _data(data) {}
    ~WorkerLogic() = default;

    bool TryBuyNextLevel(const std::string& placement) {
        if (CheckIsMaxLevel() || !_wallet.TryPay(GetUpgradePrice(), placement)) {
            return false;
        }
        ++_data.Level;
        return true;
    }

    const Def& _def;
    Data& _data;

private:
    SoftWallet _wallet;
};

/// Workers unlock strictly in index order, so this is also the index that the unlocked ones stay below.
template <class Workers>
int CountUnlocked(const Workers& workers) {
    return static_cast<int>(std::ranges::count_if(workers, [](const auto& worker) { return worker->IsUnlocked(); }));
}

template <class Workers>
void TickUnlocked(const Workers& workers, float deltaTime) {
    for (const auto& worker : workers) {
        if (worker->IsUnlocked()) {
            worker->TickLogic(deltaTime);
        }
    }
}

/// The first locked one of the workers that the level defines, or -1. A profile can hold more records than that.
template <class Records, class Defs>
int NextToUnlock(const Records& records, const Defs& defs) {
    for (int index = 0; index < std::ssize(defs); ++index) {
        if (!records.at(index).Unlocked) {
            return index;
        }
    }
    return -1;
}

/// Gives every defined worker a record, keeping those that are there.
template <class Records, class Defs>
void AddMissingRecords(Records& records, const Defs& defs) {
    records.resize(std::max(records.size(), defs.size()));
}

/// Answers an availability check, and gives the reason for a refusal to a caller that asked for it.
template <class Reason>
bool AvailableIf(bool available, std::optional<Reason>* lockReason, Reason reason = {}) {
    if (lockReason) {
        *lockReason = available ? std::nullopt : std::optional(std::move(reason));
    }
    return available;
}

} // namespace Game::FeaturesLogic
