/*
 * Checks the shipped tables against each other and against the art, labels and store catalogue
 * that they name. The tests walk a group of tables, resolve the ids found there and hand rewards
 * to ExpectSound. A lookup by at throws on a missing id and so fails the test at once, while
 * EXPECT lets a loop go on and gather further faults. The tests only read the tables, so they can
 * run in any order.
 */
#include "records/shipped_tables.h"

#include "engine/assets/assets.h"
#include "generated/labels_map.h"

#include <nlohmann/json.hpp>

namespace Testing {
namespace {

using namespace Definitions;

bool IsLabel(const std::string& key) {
    return std::ranges::find(Generated::LabelsMap::All, key) != std::end(Generated::LabelsMap::All);
}

// The text is parsed once as plain JSON and once through the records, which are then written out
// again. A member that no record reads is lost on the way, so the patch from the first form to the
// second has to remove it. Were Icon written as Icn, the patch would remove Icn.
TEST_F(ShippedTables, EveryMemberOfTheTextIsOneThatTheRecordsRead) {
    const auto written = nlohmann::json::parse(Engine::Assets::ReadFile("definitions", "Definitions.json"));
    const auto read = nlohmann::json::parse(Core::SharedSerializer().SerializeString(*_defs));
    for (const auto& change : nlohmann::json::diff(written, read)) {
        // Additions and replacements are let through: a field left out of the text may come back
        // with its default.
        EXPECT_NE(change["op"], "remove") << change["path"] << " is misspelt";
    }
}

TEST_F(ShippedTables, CurrenciesResourcesAndFiguresHaveTheirArtAndNames) {
    const GamePartCommonDef& roles = _main.GamePartCommon;
    // The ids come from the role fields, so the lookup below also proves that each role names a
    // known currency.
    for (const auto& id : {roles.CurrencyIdSoft, roles.CurrencyIdHard, roles.CurrencyIdManagerUpgrade}) {
        const CurrencyDef& currency = _defs->Currencies.Currencies.at(id);
        EXPECT_TRUE(IsSprite(currency.Icon) && IsSprite(currency.IconReward) && IsLabel("Currency_" + id)) << id;
    }
    for (const auto& [id, resource] : _main.IngredientResources.IngredientResources) {
        // Names are built from the id: Salmon needs the prefab Carrier_Box_Salmon and the labels
        // IngredientResource_Name_Salmon and FridgeSlot_Name_Salmon.
        EXPECT_TRUE(IsSprite(resource.Icon) && IsPrefab("Carrier_Box_" + id)) << id;
        EXPECT_TRUE(IsLabel("IngredientResource_Name_" + id) && IsLabel("FridgeSlot_Name_" + id)) << id;
    }
    for (const auto& [id, point] : _main.ProductionPoints.ProductionPoints) {
        EXPECT_TRUE(_main.IngredientResources.IngredientResources.contains(point.ProductionResourceId)) << id;
        EXPECT_PRED1(IsLabel, "ProductionPoint_Name_" + id);
    }
    for (const auto& prefabs :
         {_main.Cooks.CooksPrefabs, _main.Carriers.CarriersPrefabs, _main.Visitors.VisitorsPrefabs}) {
        // all_of is true for an empty list, so emptiness has to be ruled out separately.
        EXPECT_TRUE(!prefabs.empty() && std::ranges::all_of(prefabs, IsPrefab));
    }
    EXPECT_GE(_main.TakeawayOrders.VisitorIcons.size(), 3u);
    EXPECT_TRUE(std::ranges::all_of(_main.TakeawayOrders.VisitorIcons, IsSprite));
    EXPECT_PRED1(IsSprite, _main.TakeawayOrders.VipVisitorIcon);
}

TEST_F(ShippedTables, TheFirstRecipeNeedsOnlySalmonWhichComesByShip) {
    const auto& [id, recipe] = *_main.Recipes.Recipes.begin();
    // The map's first entry must also lead the order list, so that both ways of finding the first
    // recipe agree.
    EXPECT_EQ(id, _main.Recipes.RecipesOrder.at(0));
    ASSERT_EQ(recipe.Ingredients.size(), 1u);
    EXPECT_EQ(recipe.Ingredients[0].IngredientResourceId, "Salmon");
    // Looked up by the tutorial's constant, so renaming the point in the tables alone makes this
    // throw.
    const auto& salmon = _main.ProductionPoints.ProductionPoints.at(HardTutorialConstants::ProductionPointIdSalmon);
    EXPECT_EQ(salmon.TransportType, TransportType::Ship);
}

TEST_F(ShippedTables, EveryRecipeCanBeLearntAndCookedOnItsLevel) {
    // Together with the lookup of each ordered id below, equal sizes expose a recipe left out of
    // the order, as long as no id is repeated there.
    EXPECT_EQ(_main.Recipes.RecipesOrder.size(), _main.Recipes.Recipes.size());
    std::vector<std::string> earlier;
    for (const std::string& id : _main.Recipes.RecipesOrder) {
        SCOPED_TRACE(id);
        const RecipeDef& recipe = _main.Recipes.Recipes.at(id);
        EXPECT_TRUE(IsSprite(recipe.Icon) && IsLabel("Recipe_Name_" + id));
        EXPECT_TRUE(recipe.BaseCookTimeSeconds > 0 && recipe.BasePrice > 0);
        // RequiredGlobalLevel is an index into the level order, and a value outside it throws.
        const auto& slots = Level(recipe.RequiredGlobalLevel).Restaurant.Fridges.FridgeSlots;
        for (const auto& amounts : {recipe.Ingredients, recipe.RequiredUnlockResourceIngredients}) {
            for (const auto& [resourceId, amount] : amounts) {
                // Exactly one slot of that level's fridges must hold the resource; none and two
                // both fail.
                EXPECT_EQ(std::ranges::count(slots, resourceId, &FridgeSlotDef::IngredientResourceId), 1) << resourceId;
                EXPECT_PRED1(IsWholeAndPositive, amount);
            }
        }
        EXPECT_THAT(recipe.RequiredUnlockRecipes, testing::IsSubsetOf(earlier));
        // Added only after the check above, so the third recipe may require the first two but
        // neither itself nor a later one. This rules out circular requirements.
        earlier.push_back(id);
    }
}

TEST_F(ShippedTables, EveryManagerIsShownAndHasABonusForEachLevel) {
    const ManagersDef& managers = _main.Managers;
    std::vector<std::string> shown;
    std::vector<std::string> runIslands;
    for (const auto& tab : {managers.ManagerUiGroup1, managers.ManagerUiGroup2}) {
        for (const ManagerUiGroupDef& group : tab) {
            shown.insert(shown.end(), group.ManagerIds.begin(), group.ManagerIds.end());
        }
    }
    // With the Lists check below this proves that each manager is shown exactly once: if 12
    // managers are all found among 12 shown ids, there is no room for a repeat or an unknown id.
    EXPECT_EQ(shown.size(), managers.Managers.size());
    // Levels count from 0, so a maximum level of 10 would need 11 entries.
    const auto entries = testing::SizeIs(managers.ManagerUpgradesMaxLevel + 1);
    for (const auto& [id, manager] : managers.Managers) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Lists(shown, id) && IsSprite(manager.Icon) && IsPrefab(manager.Prefab));
        EXPECT_TRUE(IsLabel("Manager_Name_" + id) && managers.TierUiSettings.contains(manager.Tier));
        EXPECT_THAT(managers.UpgradeRequirements.at(manager.Tier).UpgradeTable, entries);
        if (const auto* chef = As<ChefManagerBonusDef>(manager.Bonus)) {
            // This kind of bonus is tied to one fixed id, as is the co-chef's below.
            EXPECT_EQ(id, ManagerConstants::ChefManagerId);
            ASSERT_THAT(chef->LevelBonuses, entries);
            // The level 0 entry is pinned for each kind: (0, 0) here, (1) for the co-chef and (1,
            // 0, 0) for an island. The size is asserted first because index 0 is read.
            EXPECT_THAT(chef->LevelBonuses[0], testing::FieldsAre(0, 0));
        } else if (const auto* coChef = As<CoChefManagerBonusDef>(manager.Bonus)) {
            EXPECT_EQ(id, ManagerConstants::CoChefManagerId);
            ASSERT_THAT(coChef->LevelBonuses, entries);
            EXPECT_THAT(coChef->LevelBonuses[0], testing::FieldsAre(1));
        } else {
            const auto* island = As<ProductionPointManagerBonusDef>(manager.Bonus);
            // A bonus of neither kind above must be this one, since the pointer is dereferenced
            // next. A failure ends the whole test, leaving later managers unchecked.
            ASSERT_TRUE(island);
            EXPECT_TRUE(_main.ProductionPoints.ProductionPoints.contains(island->TargetProductionPointId));
            // The bonuses are looked up by island, and a second manager of one island fails the level's start.
            EXPECT_FALSE(Lists(runIslands, island->TargetProductionPointId));
            runIslands.push_back(island->TargetProductionPointId);
            ASSERT_THAT(island->LevelBonuses, entries);
            EXPECT_THAT(island->LevelBonuses[0], testing::FieldsAre(1, 0, 0));
        }
    }
}

TEST_F(ShippedTables, EveryBoxCanBeDrawnAndShownAndHoldsNoBox) {
    for (const auto& [id, box] : _main.LootBoxes.LootBoxes) {
        SCOPED_TRACE(id);
        const LootBoxViewDef& view = _main.LootBoxes.LootBoxViews.at(box.LootBoxViewId);
        EXPECT_TRUE(IsSprite(view.Icon) && IsPrefab(view.Prefab) && IsLabel(box.LootBoxNameLocalizationKey));
        const LootBoxTierSettingsDef& effects = _main.LootBoxes.LootBoxTierSettings.at(view.Tier);
        // Fails if even one of the three effect names is absent from the pack.
        EXPECT_THAT(
            Generated::ResourceMap::VFXPack,
            testing::IsSupersetOf({effects.VfxLootBoxOpenedIdle, effects.VfxLootBoxTouch, effects.VfxUiCardGlow}));
        // A weighted draw needs something to pick, so both the number of containers and the choice
        // of container must have an entry above zero.
        EXPECT_TRUE(HasWeight(box.ContainersDropCounts) && HasWeight(box.DropContainers));
        for (const auto& container : box.DropContainers) {
            EXPECT_GE(container->TriggerLimit, 1);
            EXPECT_TRUE(HasWeight(As<RandomItemLootBoxDropContainerDef>(container)->RewardDrops));
        }
        for (const auto& reward : ContentsOf(box)) {
            ExpectSound(reward);
            // ExpectSound accepts a box as a reward, which offers may use, so nesting is ruled out
            // here.
            EXPECT_FALSE(As<LootBoxRewardDef>(reward));
        }
    }
}

TEST_F(ShippedTables, EveryOfferCanBeBoughtAndEveryProductHasOneOffer) {
    std::vector<std::string> sold;
    for (const auto& [id, offer] : _defs->Offers.Offers) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(!offer.Rewards.empty() && !offer.UnlockGameEventTrigger && !offer.PlacementId.empty());
        std::ranges::for_each(offer.Rewards, [this](const auto& reward) { ExpectSound(reward); });
        // Only in-app purchases are gathered in sold. A currency price must name a known currency,
        // and other price types get no check of the price.
        if (offer.PriceType == OfferPriceType::InAppPurchase) {
            sold.push_back(offer.ProductId);
        } else if (offer.PriceType == OfferPriceType::Currency) {
            EXPECT_TRUE(_defs->Currencies.Currencies.contains(offer.CurrencyPrice.CurrencyId));
        }
    }
    // Three products and three sold ids, with each product found among them, leave no product sold
    // twice or not at all.
    EXPECT_EQ(sold.size(), _defs->Purchases.Purchases.size());
    const std::string catalog = Engine::Assets::ReadFile("settings", "StoreCatalog.json");
    for (const auto& [key, product] : _defs->Purchases.Purchases) {
        EXPECT_TRUE(Lists(sold, key)) << key;
        // The added quotes make the match cover the whole id: gems_1 is not found inside a quoted
        // gems_10.
        EXPECT_THAT(catalog, testing::HasSubstr('"' + product.StoreIds.at(StorePlatformsType::GooglePlay) + '"'));
    }
}

TEST_F(ShippedTables, TheShopShowsOffersThatSuitItsCells) {
    for (const auto& block : _main.Shop.ShopBlocks) {
        EXPECT_PRED1(IsLabel, "ShopBlock_Name_" + block->ShopBlockId);
        if (const auto* grid = As<GridShopBlockDef>(block)) {
            for (const SimpleOfferShopItemDef& item : grid->Offers) {
                EXPECT_TRUE(_defs->Offers.Offers.contains(item.OfferId)) << item.OfferId;
                // The sprite name counts only when the item overrides the icon.
                EXPECT_TRUE(!item.OverrideIcon || IsSprite(item.OverrideIconSprite)) << item.OfferId;
            }
        } else {
            // A block that is not a grid must be a time skip block, as the cast is dereferenced
            // directly.
            for (const TimeSkipOfferShopItemDef& item : As<TimeSkipShopBlockDef>(block)->TimeSkipOffers) {
                // Only the first reward is looked at, and it must grant minutes of income.
                EXPECT_TRUE(As<IncomeMinutesRewardDef>(_defs->Offers.Offers.at(item.OfferId).Rewards.at(0)));
                EXPECT_PRED1(IsSprite, item.IconSprite);
            }
        }
    }
}

TEST_F(ShippedTables, EveryLevelHasANameAndTheSoftAdOffer) {
    const DynamicAdPlacementsDef& ads = _main.DynamicAdPlacements;
    EXPECT_TRUE(Lists(ads.Placements, AdOffersConstants::Soft));
    EXPECT_GT(_main.AdOffers.SoftAdOffer.IncomeTimeMinutes, 0);
    const auto& order = _main.GlobalLevels.GlobalLevelsOrder;
    ASSERT_EQ(order.size(), 4u);
    // Entry 0 is skipped because levels count from 1, which leaves 1 to 3.
    for (int index = 1; index < std::ssize(order); ++index) {
        EXPECT_PRED1(IsLabel, "GlobalLevel_Name_" + order[index]);
        // Both bounds are inclusive, so a group from 2 to 3 serves levels 2 and 3. The first
        // matching group is the one checked.
        const auto group = std::ranges::find_if(
            ads.Groups, [&](const auto& group) { return group.LevelMin <= index && index <= group.LevelMax; });
        ASSERT_NE(group, ads.Groups.end());
        EXPECT_TRUE(HasWeight(group->Placements));
        for (const AdPlacementWithWeightDef& placement : group->Placements) {
            EXPECT_TRUE(Lists(ads.Placements, placement.PlacementId));
        }
    }
}

} // namespace
} // namespace Testing
