/*
 * Builds the shop from the game's definitions: it skips the blocks meant for higher levels,
 * creates a section for each of the others by its kind and then scrolls to the top.
 */
#include "ui/dialogs/shop/dialog_shop.h"

#include "core/serialization/visit_kind.h"
#include "engine/animation/tween.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "services/context/main_game_part_context.h"
#include "ui/dialogs/shop/shop_blocks.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/input/scroll_to_top.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(DialogShop)

void DialogShop::BuildView() {
    AddCloseButton(_widgetButtonClose);

    // One handler for each kind of block. VisitKind picks it by the block's actual type, so a new
    // kind needs a handler here.
    const Core::Overloaded createBlock{
        [this](const Definitions::GridShopBlockDef& block) {
            _viewBuilder->CreateGridShopBlock(this, *_containerShopBlocks, block);
        },
        [this](const Definitions::TimeSkipShopBlockDef& block) {
            _viewBuilder->CreateGridShopBlockTimeSkip(this, *_containerShopBlocks, block);
        },
    };
    const auto& scope = Core::DependencyScope::Game();
    const int globalLevel = scope.Resolve<Game::FeaturesLogic::GlobalLevelLogicManager>().GlobalLevelIndex();
    for (const auto& block : scope.Resolve<AppSystems::MainGamePartContext>().MainDefs().Shop.ShopBlocks) {
        // The limit is inclusive: at level index 2, blocks with a minimum of 0 to 2 appear and one
        // with 3 doesn't.
        if (block->MinGlobalLevel <= globalLevel) {
            Core::VisitKind(*block, createBlock);
        }
    }

    // The sections have just been added, so the container's size is brought up to date before the
    // scrolling relies on it.
    Engine::Layout::RebuildNow(*_containerShopBlocks);
    ScrollToTop(*_scrollRectShopBlocks, *this);
}

void DialogShop::CustomUninit() {
    // Stops the tweens tied to this dialog before the base class takes it down.
    Engine::Tweens::Kill(this);
    DialogBase::CustomUninit();
}

} // namespace Ui
