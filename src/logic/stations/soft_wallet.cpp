/*
 * Ties the general currency calls to the soft currency, so that callers pass just an amount and
 * the names for analytics. A wallet stores no balance: each call goes to the shared currencies
 * logic, and separate wallets therefore draw on the same money. The currency id is asked of the
 * context on each call.
 */
#include "logic/stations/soft_wallet.h"

#include "core/injection/dependency_scope.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "services/context/main_game_part_context.h"

namespace Game::FeaturesLogic {

SoftWallet::SoftWallet() {
    Core::DependencyScope::Game().Inject(_context, _currencies);
}

bool SoftWallet::CanAfford(double price) const {
    return _currencies->HaveEnough(_context->CurrencyIdSoft(), price);
}

bool SoftWallet::TryPay(double price, const std::string& item, const std::string& placement) {
    return _currencies->TrySpend(_context->CurrencyIdSoft(), price, item, placement);
}

void SoftWallet::Earn(double amount, const std::string& placement) {
    _currencies->Add(_context->CurrencyIdSoft(), amount, placement);
}

} // namespace Game::FeaturesLogic
