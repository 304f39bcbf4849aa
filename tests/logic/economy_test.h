/*
 * Gives economy tests short builders for reward definitions, a way to move the calendar, and
 * access to balances and analytics events. Builders return shared pointers to the reward
 * interface, so that different kinds fit into one list.
 */
#pragma once

#include "engine/base/time.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "logic/level_test.h"
#include "platform/attribution/local_attribution_service.h"

#include <gmock/gmock.h>

namespace Testing {

/// A level test with short ways to write rewards and to read what was saved and reported.
class EconomyTest : public LevelTest {
protected:
    using Reward = std::shared_ptr<Definitions::IRewardDef>;

    /// `Record<Kind>(&Kind::A, 1, &Kind::B, 2)`
    template <class Kind>
    static std::shared_ptr<Kind> Record() {
        return std::make_shared<Kind>();
    }
    template <class Kind>
    static std::shared_ptr<Kind> Record(auto member, auto value, auto... rest) {
        // The recursion builds the record from the later pairs first and sets this pair last, so
        // if a member is named twice, the first mention wins. With no pairs left, the overload
        // above ends it.
        auto record = Record<Kind>(rest...);
        (*record).*member = value;
        return record;
    }

    static Reward Money(const std::string& currencyId, double amount) {
        using Def = Definitions::CurrencyRewardDef;
        return Record<Def>(&Def::Reward, Definitions::PriceDef{currencyId, amount});
    }
    static Reward Gems(double amount) { return Money("Hard", amount); }
    static Reward Income(float minutes) {
        using Def = Definitions::IncomeMinutesRewardDef;
        return Record<Def>(&Def::Minutes, minutes);
    }
    static Reward Box(const std::string& id) {
        using Def = Definitions::LootBoxRewardDef;
        return Record<Def>(&Def::LootBoxId, id);
    }

    static void LetPass(std::chrono::milliseconds time) {
        // Only the calendar jumps; no frame runs, so the rules notice it at their next step or
        // query.
        Engine::Time::SimulateUtc(Engine::Time::UtcNowMs() + time.count());
    }

    Game::FeaturesLogic::CurrenciesLogicManager& Wallet() const {
        return Get<Game::FeaturesLogic::CurrenciesLogicManager>();
    }
    double Gems() const { return Level.Balance("Hard"); }

    /// That parameter of every analytics event of that name, oldest first.
    std::vector<std::string> Reported(const std::string& event, const std::string& parameter) const {
        std::vector<std::string> values;
        for (const auto& sent : Get<Platform::LocalAttributionService>().Events()) {
            if (sent.Name == event) {
                // An event of that name without the parameter makes at() throw, so it cannot go
                // unnoticed as a shorter list.
                values.push_back(sent.Values.at(parameter));
            }
        }
        return values;
    }
};

} // namespace Testing
