#pragma once

#include "services/economy/currency_logic.h"
#include "services/game_state/logic_managers.h"

namespace AppSystems {
class AnalyticsEventManager;
struct GameContext;
} // namespace AppSystems
namespace Definitions {
struct PriceDef;
}

namespace Game::FeaturesLogic {

/// The player's wallet. It never saves: whoever finishes the player's action does. An unknown currency throws.
///
/// `placement` tells analytics where in the game a change happened, and `item` what was bought.
class CurrenciesLogicManager final : public AppSystems::ICurrencyLogic, public AppSystems::IGlobalLogicManager {
public:
    /// Adds the currencies that the profile lacks, and rounds every balance to a whole number.
    void Init() override;

    double GetValue(const std::string& currencyId) const;
    bool HaveEnough(const std::string& currencyId, double price) const override;
    bool HaveEnough(const Definitions::PriceDef& price) const;

    void Add(const std::string& currencyId, double amount, const std::string& placement);
    /// Without `OnCurrencyGet`, so that no quest counts it.
    void AddNoQuestsNotify(const std::string& currencyId, double amount, const std::string& placement);
    /// Checks nothing: the balance may go below 0.
    void Spend(const std::string& currencyId, double amount, const std::string& item, const std::string& placement);
    bool TrySpend(const std::string& currencyId, double amount, const std::string& item, const std::string& placement);
    bool TrySpend(const Definitions::PriceDef& price, const std::string& item, const std::string& placement);
    /// Empties the balance, which does not count as spending.
    void Clear(const std::string& currencyId);

    /// The currency and the amount, after `OnCurrencyChanged`.
    Core::GameEvent<const std::string&, double> OnCurrencySpend;
    Core::GameEvent<const std::string&, double> OnCurrencyGet;

private:
    /// Returns the new balance.
    double SetValue(const std::string& currencyId, double value);

    AppSystems::GameContext* _context = nullptr;
    AppSystems::AnalyticsEventManager* _analytics = nullptr;
};

} // namespace Game::FeaturesLogic
