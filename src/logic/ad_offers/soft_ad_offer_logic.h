#pragma once

#include <functional>

namespace AppSystems {
class MainGamePartContext;
}

namespace Game::FeaturesLogic {

class CurrenciesLogicManager;
class DynamicAdPlacementsManager;
class IncomeLogicManager;

/// What the player is promised while a placement is on show.
class IAdOfferLogic {
public:
    virtual ~IAdOfferLogic() = default;

    virtual bool IsShown() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Some minutes of income for watching an ad. The amount is fixed when the offer appears.
class SoftAdOfferLogic final : public IAdOfferLogic {
public:
    static constexpr char PlacementId[] = "Soft";

    SoftAdOfferLogic(std::function<void()> onRewardClaimed, std::function<void()> onRewardRejected);

    bool IsShown() const override { return _isShown; }
    void Show() override;
    void Hide() override { _isShown = false; }

    double GetRewardAmount() const { return _currentRewardAmount; }
    float GetTimeLeft01() const;
    /// Pays also when the offer has run out while its ad was playing.
    void ClaimReward();
    void RejectReward();

private:
    std::function<void()> _onRewardClaimed;
    std::function<void()> _onRewardRejected;
    IncomeLogicManager* _income = nullptr;
    AppSystems::MainGamePartContext* _context = nullptr;
    CurrenciesLogicManager* _currencies = nullptr;
    DynamicAdPlacementsManager* _placements = nullptr;
    bool _isShown = false;
    double _currentRewardAmount = 0;
};

} // namespace Game::FeaturesLogic
