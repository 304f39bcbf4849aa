/*
 * Measures a quest by one currency, in a way that the trigger's type picks at construction. Owning
 * copies the wallet's balance into the quest's value, while earning and spending add up amounts
 * from 0. The starting value is set later, when the quest first runs; a resumed quest keeps the
 * one in its record.
 */
#pragma once

#include "logic/currencies/currencies_logic_manager.h"
#include "logic/income/income_logic_manager.h"
#include "logic/quests/quest_logic_processor.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/takeaway/takeaway_orders_logic_manager.h"
#include "services/context/game_part_context.h"

namespace Game::FeaturesLogic {

/// Owning, earning or spending a currency.
template <class Trigger>
class CurrencyQuestLogicProcessorBase : public QuestLogicProcessorBase<Trigger> {
public:
    void InitializeDefaultProgress() override {
        // A balance held beforehand counts in full: 50 owned against a target of 200 starts the
        // bar at 0.25.
        this->SetValue(this->QuestTriggerDef().Type == Type::Own ? _wallet.GetValue(_currencyId) : 0);
    }

protected:
    CurrencyQuestLogicProcessorBase(const Quest& quest, std::string currencyId)
        : QuestLogicProcessorBase<Trigger>(quest), _currencyId(std::move(currencyId)) {
        switch (this->QuestTriggerDef().Type) {
        case Type::Own:
            FollowBalance();
            break;
        case Type::Earn:
            _currencyId == SoftCurrencyId() ? CountTakings() : CountAmounts(_wallet.OnCurrencyGet);
            break;
        case Type::Spend:
            CountAmounts(_wallet.OnCurrencySpend);
            break;
        default:
            throw Engine::ArgumentException("Quest {} has an unknown type of currency trigger", quest.Id);
        }
    }

    // Static because a subclass calls it for an argument of this class's constructor, before that
    // constructor has run.
    static const std::string& SoftCurrencyId() {
        return IQuestLogicProcessor::Resolve<AppSystems::IGamePartContext>().CurrencyIdSoft();
    }

private:
    using Type = Definitions::QuestTriggerCurrencyType;

    void FollowBalance() {
        this->Listen(_wallet.OnCurrencyChanged, [this](const std::string& currencyId, double balance) {
            // The value freezes on completion: with a target of 100, a balance of 120 completes
            // the quest, and spending down to 30 leaves the value at 120.
            if (currencyId == _currencyId && !this->IsCompleted()) {
                this->SetValue(balance);
            }
        });
    }

    void CountAmounts(auto& event) {
        this->Listen(event, [this](const std::string& currencyId, double amount) {
            if (currencyId == _currencyId) {
                this->AddValue(amount);
            }
        });
    }

    /// Soft currency is earned only by selling dishes; prizes do not count.
    void CountTakings() {
        this->Listen(IQuestLogicProcessor::Resolve<RestaurantLogicManager>().Orders().OnOrderBillPaid,
                     [this](int /*orderId*/, double bill, bool /*tipped*/) { this->AddValue(bill); });
        // This event names its currency, so it goes through the check of the id; a bill names none
        // and is added whole.
        CountAmounts(IQuestLogicProcessor::Resolve<TakeawayOrdersLogicManager>().OnCurrencyGetForOrder);
    }

    CurrenciesLogicManager& _wallet = IQuestLogicProcessor::Resolve<CurrenciesLogicManager>();
    std::string _currencyId;
};

class CurrencyQuestLogicProcessor final : public CurrencyQuestLogicProcessorBase<Definitions::CurrencyQuestTriggerDef> {
public:
    explicit CurrencyQuestLogicProcessor(const Quest& quest)
        : CurrencyQuestLogicProcessorBase(quest, dynamic_cast<const TriggerDef&>(*quest.Def->Trigger).CurrencyId) {}
};

/// Its target is fixed from the income at the quest's start.
class SoftByIncomeAmountQuestLogicProcessor final
    : public CurrencyQuestLogicProcessorBase<Definitions::SoftByIncomeAmountQuestTriggerDef> {
public:
    explicit SoftByIncomeAmountQuestLogicProcessor(const Quest& quest)
        : CurrencyQuestLogicProcessorBase(quest, SoftCurrencyId()) {}

    double GetTargetValue() const override { return QuestData().CachedTargetValue; }

    void InitializeDefaultProgress() override {
        // Must be stored before the value is set, since setting it compares with the target. An
        // income of 50 with a multiplier of 3 gives 150, and the record keeps that figure if the
        // income grows later.
        QuestData().CachedTargetValue =
            Resolve<IncomeLogicManager>().IncomePerMinute() * QuestTriggerDef().IncomePerMinuteMultiplier;
        CurrencyQuestLogicProcessorBase::InitializeDefaultProgress();
    }
};

} // namespace Game::FeaturesLogic
