/*
 * Turns a quest's trigger into the processor written for it. The list of processors is matched at
 * compile time by the trigger type that each one declares, and at run time the visit finds the
 * trigger's real type and builds the match. A new processor has to be added to the list to be
 * found.
 */
#include "logic/quests/quest_processor_factory.h"

#include "core/serialization/visit_kind.h"
#include "logic/quests/processors/counting_quests.h"
#include "logic/quests/processors/currency_quests.h"
#include "logic/quests/processors/production_point_quests.h"
#include "logic/quests/processors/state_quests.h"

#include <boost/mp11.hpp>

namespace Game::FeaturesLogic {
namespace {

using namespace boost::mp11;

using Processors =
    mp_list<EnterGameQuestLogicProcessor, ServeClientsQuestLogicProcessor, CompleteTakeawayOrdersQuestLogicProcessor,
            MineIngredientResourceQuestLogicProcessor, UpgradeManagersQuestLogicProcessor, CurrencyQuestLogicProcessor,
            SoftByIncomeAmountQuestLogicProcessor, UnlockCookQuestLogicProcessor, UnlockCarrierQuestLogicProcessor,
            UnlockTransportQuestLogicProcessor, UnlockRecipeQuestLogicProcessor,
            UnlockProductionPointQuestLogicProcessor, UpgradeCookQuestLogicProcessor, UpgradeCarrierQuestLogicProcessor,
            UpgradeTransportQuestLogicProcessor, UpgradeFridgeSlotQuestLogicProcessor,
            UpgradeManagerToLevelQuestLogicProcessor, UpgradeProductionPointAnyStatQuestLogicProcessor,
            UpgradeProductionPointStatQuestLogicProcessor>;

// The search takes the first match, so a second processor for the same trigger type would not be
// used.
template <class Processor>
using TriggerOf = typename Processor::TriggerDef;

/// Does not compile for a kind of trigger that the list has no processor for.
template <class Trigger>
using ProcessorOf = mp_at<Processors, mp_find<mp_transform<TriggerOf, Processors>, Trigger>>;

} // namespace

std::shared_ptr<IQuestLogicProcessor> CreateQuestProcessor(const Quest& quest) {
    if (!quest.Def->Trigger) {
        throw Engine::ArgumentException("Quest {} has no trigger", quest.Id);
    }
    // The lambda names the base class as its result, which gives it the same return type for all
    // triggers; the unique_ptr then converts to the shared_ptr.
    return Core::VisitKind(*quest.Def->Trigger, [&]<class Trigger>(const Trigger&) {
        return std::unique_ptr<IQuestLogicProcessor>(new ProcessorOf<Trigger>(quest));
    });
}

} // namespace Game::FeaturesLogic
