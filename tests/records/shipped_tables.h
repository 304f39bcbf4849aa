/*
 * Loads the game's real definition tables for each test and offers the lookups that the tests
 * share. Load runs while the fixture is being built, so a test body starts with _defs and _main
 * filled. The helpers compare names with the generated resource lists and follow references from
 * one table to another. A polymorphic record goes through As first, and the kind found there
 * decides which checks apply.
 */
#pragma once

#include "definitions/definitions_holder.h"
#include "definitions/definitions_loader.h"
#include "generated/resource_map.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace Testing {

/// The game's own tables. Loading checks none of their references, so these tests do.
class ShippedTables : public testing::Test {
protected:
    static std::shared_ptr<const Definitions::DefinitionsHolder> Load() {
        Definitions::DefinitionsLoader loader;
        loader.LoadFromResources();
        return loader.Defs();
    }

    // Yields null both for an empty pointer and for a record of another kind, so callers can try
    // kinds one after another.
    template <class Kind, class Base>
    static const Kind* As(const std::shared_ptr<Base>& record) {
        return dynamic_cast<const Kind*>(record.get());
    }

    // 3.0 passes, while 2.5 and 0 fail.
    static bool IsWholeAndPositive(double amount) { return amount > 0 && amount == std::floor(amount); }
    static bool IsSprite(const std::string& name) { return Lists(Generated::ResourceMap::SpritesPack, name); }
    static bool IsPrefab(const std::string& name) { return Lists(Generated::ResourceMap::PrefabsPack, name); }
    static bool Lists(const auto& list, const auto& entry) { return std::ranges::find(list, entry) != std::end(list); }

    const Definitions::GlobalLevelDef& Level(int index) const {
        return _main.GlobalLevels.GlobalLevels.at(_main.GlobalLevels.GlobalLevelsOrder.at(index));
    }

    // A kind without a branch here passes once it is non-null. A failed ASSERT leaves only this
    // helper, so the calling test goes on to its next reward.
    void ExpectSound(const std::shared_ptr<Definitions::IRewardDef>& reward) const {
        ASSERT_TRUE(reward);
        if (const auto* money = As<Definitions::CurrencyRewardDef>(reward)) {
            EXPECT_TRUE(_defs->Currencies.Currencies.contains(money->Reward.CurrencyId)) << money->Reward.CurrencyId;
        } else if (const auto* cards = As<Definitions::ManagerCardRewardDef>(reward)) {
            EXPECT_TRUE(_main.Managers.Managers.contains(cards->ManagerId)) << cards->ManagerId;
            EXPECT_GT(cards->CardsCount, 0);
        } else if (const auto* box = As<Definitions::LootBoxRewardDef>(reward)) {
            EXPECT_TRUE(_main.LootBoxes.LootBoxes.contains(box->LootBoxId)) << box->LootBoxId;
        }
    }

    /// Everything that the box can give.
    static std::vector<std::shared_ptr<Definitions::IRewardDef>> ContentsOf(const Definitions::LootBoxDef& box) {
        // Copied, because the random drops are appended while the box stays as loaded.
        auto contents = box.GuaranteedRewards;
        for (const auto& container : box.DropContainers) {
            for (const auto& drop : As<Definitions::RandomItemLootBoxDropContainerDef>(container)->RewardDrops) {
                contents.push_back(drop.Reward);
            }
        }
        return contents;
    }

    // An empty list, or one whose weights are all zero, gives false.
    template <class List>
    static bool HasWeight(const List& list) {
        return std::ranges::any_of(list, [](const auto& entry) {
            // Some lists hold pointers and others values; the entry's type picks the branch at
            // compile time.
            if constexpr (requires { entry->Weight; }) {
                return entry->Weight > 0;
            } else {
                return entry.Weight > 0;
            }
        });
    }

    // Members are built in this order: the engine is up before Load reads the resources, and _main
    // refers into the holder that _defs keeps alive.
    TestEngine _engine;
    const std::shared_ptr<const Definitions::DefinitionsHolder> _defs = Load();
    const Definitions::MainGamePartDef& _main = _defs->MainGame;
};

} // namespace Testing
