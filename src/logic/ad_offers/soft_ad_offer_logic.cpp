/*
 * Works out and pays a reward in soft currency worth some minutes of income. Showing the offer
 * sets the amount, claiming pays it, and the callbacks tell the owner how it ended.
 */
#include "logic/ad_offers/soft_ad_offer_logic.h"

#include "core/injection/dependency_scope.h"
#include "logic/ad_placements/dynamic_ad_placements_manager.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "logic/income/income_logic_manager.h"
#include "services/context/main_game_part_context.h"

namespace Game::FeaturesLogic {

SoftAdOfferLogic::SoftAdOfferLogic(std::function<void()> onRewardClaimed, std::function<void()> onRewardRejected)
    : _onRewardClaimed(std::move(onRewardClaimed)), _onRewardRejected(std::move(onRewardRejected)) {
    Core::DependencyScope::Game().Inject(_income, _context, _currencies, _placements);
    _placements->SetPlacementEnabled(PlacementId, true);
}

void SoftAdOfferLogic::Show() {
    _isShown = true;
    // Fixed here, so a later change of income doesn't alter the reward on offer. An income of 50
    // per minute over 10 minutes gives 500.
    _currentRewardAmount = _income->IncomePerMinute() * _context->Defs().AdOffers.SoftAdOffer.IncomeTimeMinutes;
}

float SoftAdOfferLogic::GetTimeLeft01() const {
    return _placements->GetOfferShowTimeLeft01();
}

void SoftAdOfferLogic::ClaimReward() {
    // Paid before the callback, so the owner hears of the claim with the currency already added.
    _currencies->Add(_context->CurrencyIdSoft(), _currentRewardAmount,
                     Definitions::PlacementConstants::AdPlacementSoft);
    _onRewardClaimed();
}

void SoftAdOfferLogic::RejectReward() {
    _onRewardRejected();
}

} // namespace Game::FeaturesLogic
