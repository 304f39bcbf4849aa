#pragma once

#include "services/game_state/logic_managers.h"

namespace AppSystems {
class MainGamePartContext;
}

namespace Game::FeaturesLogic {

class GlobalLevelLogicManager;
class OffersLogicManager;

/// Tells the lobby whether the shop deserves its marker.
class ShopLogicManager final : public AppSystems::ILevelLogicManager {
public:
    void Init() override;
    void PostInit() override {}
    void Uninit() override {}

    /// Whether a block that the shop shows on this level has an offer to take now, free or for an ad.
    bool CheckAnyShopOfferReady() const;

private:
    AppSystems::MainGamePartContext* _context = nullptr;
    GlobalLevelLogicManager* _globalLevel = nullptr;
    OffersLogicManager* _offers = nullptr;
};

} // namespace Game::FeaturesLogic
