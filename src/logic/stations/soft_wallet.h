#pragma once

#include <string>

namespace AppSystems {
class MainGamePartContext;
}

namespace Game::FeaturesLogic {

class CurrenciesLogicManager;

/// The soft currency, which buys everything in the restaurant and its supply chain.
class SoftWallet {
public:
    SoftWallet();

    bool CanAfford(double price) const;
    /// False, with nothing taken, when the money is short. Analytics learns of the item and the placement.
    bool TryPay(double price, const std::string& item, const std::string& placement);
    bool TryPay(double price, const std::string& placement) { return TryPay(price, placement, placement); }
    void Earn(double amount, const std::string& placement);

private:
    AppSystems::MainGamePartContext* _context = nullptr;
    CurrenciesLogicManager* _currencies = nullptr;
};

} // namespace Game::FeaturesLogic
