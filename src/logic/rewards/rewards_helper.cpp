/*
 * Converts rewards between their defined, saved and paid forms and derives icons and labels from
 * the paid one. The paid form is the hub: definitions and saved data are both turned into
 * `IRewardInfo`, and the display functions visit only its three kinds. Minutes of income have no
 * kind of their own there, so each conversion values them anew at the current income. Nothing is
 * cached; contexts and managers are resolved on each call.
 */
#include "logic/rewards/rewards_helper.h"

#include "core/injection/dependency_scope.h"
#include "core/serialization/visit_kind.h"
#include "definitions/definitions_holder.h"
#include "logic/income/income_logic_manager.h"
#include "profile/reward_data.h"
#include "services/context/game_context.h"
#include "services/context/game_part_context.h"
#include "services/formatting/scientific_notation.h"
#include "services/localization/localization_manager.h"

namespace Game::FeaturesLogic::RewardsHelper {
namespace {

using namespace Definitions;
using namespace FeaturesData;
using AppSystems::ScientificNotation::ShowPossession;
using Core::DependencyScope;
using Core::Overloaded;

// The global definitions, which hold the currencies and offers. Managers and loot boxes come from
// the game part instead.
const DefinitionsHolder& Defs() {
    return *DependencyScope::Game().Resolve<AppSystems::GameContext>().Defs;
}

// Resolved afresh because the functions here have no object to keep it in.
const AppSystems::IGamePartContext& GamePart() {
    return DependencyScope::Game().Resolve<AppSystems::IGamePartContext>();
}

// Throws when the current game part does not define the box.
const LootBoxDef& DefOf(const LootBoxRewardInfo& box) {
    return GamePart().Defs().LootBoxes.LootBoxes.at(box.LootBoxId);
}

// At an income of 200 per minute, 30 minutes become 6000 of the soft currency of the current game
// part.
CurrencyRewardInfo ValueOfIncome(float minutes) {
    const double incomePerMinute = DependencyScope::Game().Resolve<IncomeLogicManager>().IncomePerMinute();
    return {GamePart().CurrencyIdSoft(), incomePerMinute * minutes};
}

// Throws for an unknown offer and for one without rewards. Minutes of income are already valued in
// the result.
IRewardInfo FirstRewardOf(const std::string& offerId) {
    return ConvertToRewardInfo(*Defs().Offers.Offers.at(offerId).Rewards.at(0));
}

} // namespace

std::shared_ptr<IRewardData> ConvertToRewardData(const IRewardDef& reward, bool dynamicRewardsToStatic) {
    using Data = std::shared_ptr<IRewardData>;
    // Null for the other kinds of reward, which convert the same way whatever the flag says.
    const auto* income = dynamic_cast<const IncomeMinutesRewardDef*>(&reward);
    if (income != nullptr && !dynamicRewardsToStatic) {
        // Keeps the minutes themselves, so their worth is settled when the saved reward is
        // converted for payment or display.
        return std::make_shared<IncomeMinutesRewardData>(income->Minutes);
    }
    // Going through the paid form is what makes the reward static. At an income of 200 per minute,
    // 30 minutes arrive here as 6000 soft currency and are saved as a `CurrencyRewardData`, so a
    // later change of income no longer affects them.
    return std::visit(
        Overloaded{
            [](const CurrencyRewardInfo& money) -> Data {
                return std::make_shared<CurrencyRewardData>(money.CurrencyId, money.Amount);
            },
            [](const ManagerCardRewardInfo& cards) -> Data {
                return std::make_shared<ManagerCardRewardData>(cards.ManagerId, cards.CardsCount);
            },
            [](const LootBoxRewardInfo& box) -> Data { return std::make_shared<LootBoxRewardData>(box.LootBoxId); },
        },
        ConvertToRewardInfo(reward));
}

// Four defined kinds become three: minutes of income come out as a currency reward and cannot be
// told from one afterwards.
IRewardInfo ConvertToRewardInfo(const IRewardDef& reward) {
    return Core::VisitKind(
        reward, Overloaded{
                    [](const CurrencyRewardDef& money) -> IRewardInfo {
                        return CurrencyRewardInfo{money.Reward.CurrencyId, money.Reward.Amount};
                    },
                    [](const IncomeMinutesRewardDef& income) -> IRewardInfo { return ValueOfIncome(income.Minutes); },
                    [](const ManagerCardRewardDef& cards) -> IRewardInfo {
                        return ManagerCardRewardInfo{cards.ManagerId, cards.CardsCount};
                    },
                    [](const LootBoxRewardDef& box) -> IRewardInfo { return LootBoxRewardInfo{box.LootBoxId}; },
                });
}

// The counterpart for saved rewards. A reward saved as minutes is valued at each call, so two
// calls can give different amounts if the income changed in between; one saved as currency keeps
// its amount.
IRewardInfo ConvertToRewardInfo(const IRewardData& reward) {
    return Core::VisitKind(
        reward, Overloaded{
                    [](const CurrencyRewardData& money) -> IRewardInfo {
                        return CurrencyRewardInfo{money.CurrencyId, money.Amount};
                    },
                    [](const IncomeMinutesRewardData& income) -> IRewardInfo { return ValueOfIncome(income.Minutes); },
                    [](const ManagerCardRewardData& cards) -> IRewardInfo {
                        return ManagerCardRewardInfo{cards.ManagerId, cards.CardsCount};
                    },
                    [](const LootBoxRewardData& box) -> IRewardInfo { return LootBoxRewardInfo{box.LootBoxId}; },
                });
}

std::string GetDefaultRewardIcon(const AnyReward& reward, bool small) {
    // Bound before the visit, so an installed game part is needed even for the icon of a plain
    // currency.
    const IGamePartDefinitions& defs = GamePart().Defs();
    return std::visit(
        Overloaded{
            [&](const CurrencyRewardInfo& money) {
                const CurrencyDef& currency = Defs().Currencies.Currencies.at(money.CurrencyId);
                // The lambdas return strings by value: `visit` needs the same return type from
                // each, and the icon outlives the definitions it was read from.
                return small ? currency.Icon : currency.IconReward;
            },
            [&](const ManagerCardRewardInfo& cards) { return defs.Managers.Managers.at(cards.ManagerId).Icon; },
            [&](const LootBoxRewardInfo& box) { return defs.LootBoxes.LootBoxViews.at(DefOf(box).LootBoxViewId).Icon; },
        },
        reward.Info);
}

// Differs from the amount label for two kinds: currency loses its plus sign, and a box gets its
// localized name. Cards fall through to the amount label, so the two texts cannot drift apart.
std::string GetDefaultRewardLabel(const AnyReward& reward) {
    if (const auto* money = std::get_if<CurrencyRewardInfo>(&reward.Info)) {
        return ShowPossession(money->Amount);
    }
    if (const auto* box = std::get_if<LootBoxRewardInfo>(&reward.Info)) {
        const auto& localization = DependencyScope::Game().Resolve<AppSystems::LocalizationManager>();
        return localization.GetLabel(DefOf(*box).LootBoxNameLocalizationKey);
    }
    return GetDefaultRewardAmountLabel(reward);
}

// The box case spells out `std::string()` because a bare literal would give that lambda another
// return type, and the visit would not compile.
std::string GetDefaultRewardAmountLabel(const AnyReward& reward) {
    return std::visit(Overloaded{
                          [](const CurrencyRewardInfo& money) { return "+" + ShowPossession(money.Amount); },
                          [](const ManagerCardRewardInfo& cards) { return fmt::format("+{}", cards.CardsCount); },
                          [](const LootBoxRewardInfo&) { return std::string(); },
                      },
                      reward.Info);
}

std::string GetDefaultOfferRewardIconResource(const std::string& offerId) {
    // `FirstRewardOf` returns an `IRewardInfo`, which selects the overload below, so this does not
    // call itself.
    return GetDefaultOfferRewardIconResource(FirstRewardOf(offerId));
}

std::string GetDefaultOfferRewardIconResource(const IRewardInfo& reward) {
    // Asks for the large icon, which for a currency is `IconReward` rather than `Icon`. The info
    // is wrapped in an `AnyReward` on the way, without a second valuation.
    return GetDefaultRewardIcon(reward, false);
}

std::string GetDefaultOfferRewardLabel(const std::string& offerId) {
    // Values the reward anew on each call, so the label of an offer of income minutes follows the
    // income.
    return GetDefaultOfferRewardLabel(FirstRewardOf(offerId));
}

std::string GetDefaultOfferRewardLabel(const IRewardInfo& reward) {
    // Gives the label without a plus for currency, as an offer names what it contains.
    return GetDefaultRewardLabel(reward);
}

} // namespace Game::FeaturesLogic::RewardsHelper
