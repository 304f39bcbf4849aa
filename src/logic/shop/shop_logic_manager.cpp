/*
 * Answers whether the shop has an offer ready to take at the current global level. It gathers the
 * offer ids from the grid and time-skip blocks that are open at that level, then leaves the
 * verdict on the whole list to the offers logic. Init has to run first, since it fills the
 * pointers that the check uses.
 */
#include "logic/shop/shop_logic_manager.h"

#include "core/injection/dependency_scope.h"
#include "core/serialization/visit_kind.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/offers/offers_logic_manager.h"
#include "services/context/main_game_part_context.h"

namespace Game::FeaturesLogic {

void ShopLogicManager::Init() {
    Core::DependencyScope::Game().Inject(_context, _globalLevel, _offers);
}

bool ShopLogicManager::CheckAnyShopOfferReady() const {
    std::vector<std::string> offerIds;
    const auto gather = [&](const auto& items) {
        for (const auto& item : items) {
            offerIds.push_back(item.OfferId);
        }
    };
    const Core::Overloaded gatherBlock{
        [&](const Definitions::GridShopBlockDef& block) { gather(block.Offers); },
        [&](const Definitions::TimeSkipShopBlockDef& block) { gather(block.TimeSkipOffers); },
    };
    for (const auto& block : _context->MainDefs().Shop.ShopBlocks) {
        if (!block) {
            throw Engine::ArgumentException("shopBlockBaseDef");
        }
        // The minimum counts as open: a block with a minimum of 3 is included at level index 3 but
        // not at 2.
        if (block->MinGlobalLevel <= _globalLevel->GlobalLevelIndex()) {
            Core::VisitKind(*block, gatherBlock);
        }
    }
    return _offers->CheckAnyOfferReady(offerIds);
}

} // namespace Game::FeaturesLogic
