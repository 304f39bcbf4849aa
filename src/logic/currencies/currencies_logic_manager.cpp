/*
 * Keeps currency balances in the player's profile and announces their changes. `Init` prepares the
 * balances without events; after that every change goes through `SetValue`, which writes the value
 * and fires `OnCurrencyChanged`. Adding and spending then fire their own event, where they have
 * one, and report to analytics last.
 */
#include "logic/currencies/currencies_logic_manager.h"

#include "core/injection/dependency_scope.h"
#include "definitions/definitions_holder.h"
#include "profile/game_data.h"
#include "services/analytics/analytics_event_manager.h"
#include "services/context/game_context.h"

#include <cmath>

namespace Game::FeaturesLogic {

void CurrenciesLogicManager::Init() {
    Core::DependencyScope::Game().Inject(_context, _analytics);
    auto& balances = _context->Data->Common.Currencies.Currencies;
    for (const auto& [currencyId, def] : _context->Defs->Currencies.Currencies) {
        // Leaves an existing balance as it is and creates a missing one, so that later lookups
        // with `at` do not throw for a defined currency.
        balances.try_emplace(currencyId);
    }
    for (auto& [currencyId, balance] : balances) {
        // Covers profile currencies that have no definition too. In the default rounding mode
        // halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
        balance.Value = std::nearbyint(balance.Value);
    }
}

double CurrenciesLogicManager::GetValue(const std::string& currencyId) const {
    return _context->Data->Common.Currencies.Currencies.at(currencyId).Value;
}

bool CurrenciesLogicManager::HaveEnough(const std::string& currencyId, double price) const {
    // A price equal to the balance is affordable.
    return price <= GetValue(currencyId);
}

bool CurrenciesLogicManager::HaveEnough(const Definitions::PriceDef& price) const {
    return HaveEnough(price.CurrencyId, price.Amount);
}

void CurrenciesLogicManager::Add(const std::string& currencyId, double amount, const std::string& placement) {
    // Analytics gets the balance as this call set it, even if a handler of either event changes it
    // again.
    const double balance = SetValue(currencyId, GetValue(currencyId) + amount);
    OnCurrencyGet.Invoke(currencyId, amount);
    _analytics->TrackCurrencyGet(currencyId, amount, balance, placement);
}

void CurrenciesLogicManager::AddNoQuestsNotify(const std::string& currencyId, double amount,
                                               const std::string& placement) {
    const double balance = SetValue(currencyId, GetValue(currencyId) + amount);
    _analytics->TrackCurrencyGet(currencyId, amount, balance, placement);
}

void CurrenciesLogicManager::Spend(const std::string& currencyId, double amount, const std::string& item,
                                   const std::string& placement) {
    const double balance = SetValue(currencyId, GetValue(currencyId) - amount);
    OnCurrencySpend.Invoke(currencyId, amount);
    _analytics->TrackCurrencySpend(currencyId, amount, balance, placement, item);
}

bool CurrenciesLogicManager::TrySpend(const std::string& currencyId, double amount, const std::string& item,
                                      const std::string& placement) {
    // A refused purchase changes nothing and sends neither events nor analytics.
    if (!HaveEnough(currencyId, amount)) {
        return false;
    }
    Spend(currencyId, amount, item, placement);
    return true;
}

bool CurrenciesLogicManager::TrySpend(const Definitions::PriceDef& price, const std::string& item,
                                      const std::string& placement) {
    return TrySpend(price.CurrencyId, price.Amount, item, placement);
}

void CurrenciesLogicManager::Clear(const std::string& currencyId) {
    // Listeners of `OnCurrencyChanged` hear of this, but neither `OnCurrencySpend` nor analytics
    // does.
    SetValue(currencyId, 0);
}

double CurrenciesLogicManager::SetValue(const std::string& currencyId, double value) {
    _context->Data->Common.Currencies.Currencies.at(currencyId).Value = value;
    OnCurrencyChanged.Invoke(currencyId, value);
    return value;
}

} // namespace Game::FeaturesLogic
