/*
 * Follows purchases from request to confirmation through a purchases manager, the shared manager
 * beneath it and a store that only records. The tests play the store's side by calling _shared.
 * What buyers hear goes into the same list as the store's calls, so one comparison covers both and
 * their order. Products are delivered on clock ticks, so a test has to advance frames before it
 * looks.
 */
#include "core/purchases/purchases_manager.h"
#include "core/purchases/static_purchases_manager.h"
#include "support/test_scheduler.h"

#include <gmock/gmock.h>

namespace Core {
namespace {

using Platform::Product;
using Platform::PurchaseFailureReason;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what it is asked, and leaves the answers to the test.
struct RecordingStore : Platform::IStore {
    void Initialize(std::vector<Platform::ProductDefinition> products, Platform::IStoreListener&) override {
        for (const auto& product : products) {
            Steps.push_back("offer " + product.StoreSpecificId);
        }
    }
    const Product* FindProduct(const std::string&) const override { return nullptr; }
    void InitiatePurchase(const std::string& id) override { Steps.push_back("start " + id); }
    void ConfirmPendingPurchase(const Product& product) override {
        Steps.push_back("confirm " + product.Definition.Id);
    }
    void RestoreTransactions(std::function<void(bool)>) override {}

    std::vector<std::string> Steps;
};

class PurchasesTest : public testing::Test {
protected:
    PurchasesTest() { _purchases.InitManager(); }

    PurchasedCallback Grant(const std::string& receiver) {
        return [this, receiver](const Product& product, const std::any&) {
            _store.Steps.push_back(receiver + " gets " + product.Definition.Id);
        };
    }

    PurchaseFailedCallback Fail(const std::string& receiver) {
        return [this, receiver](const IPurchaseFailure& failure) {
            // Only a ScenicPurchaseFailure carries a reason; other failures, such as a callback
            // that threw, are noted as "exception".
            const auto* refusal = dynamic_cast<const ScenicPurchaseFailure*>(&failure);
            _store.Steps.push_back(receiver + " hears " +
                                   (refusal ? boost::describe::enum_to_string(refusal->Reason, "") : "exception"));
        };
    }

    void LoadStore(const std::string& receiver) {
        // "untyped" has a store id but no product type, so it must not be offered.
        _purchases.LoadStore({{"gems", "store.gems"}, {"untyped", "store.untyped"}},
                             {{"gems", Platform::ProductType::Consumable}}, Grant(receiver), Fail(receiver));
    }

    void Open() {
        LoadStore("default");
        _shared.OnInitialized();
        // Drops the offers, so that the tests see only what follows.
        _store.Steps.clear();
    }

    void Request(const std::string& receiver) {
        _purchases.PurchaseProduct("gems", {}, Grant(receiver), Fail(receiver));
    }
    void Pay(const std::string& id) { _shared.ProcessPurchase({.Definition = {.Id = id}}); }

    std::vector<std::string> StepsOf(int frames) {
        _clock.Tick(frames);
        return std::exchange(_store.Steps, {});
    }

    // The order matters: later members are built on references to earlier ones. _shared stays in
    // place while a test shuts _purchases down and starts it again.
    Testing::ManualTimeProvider _clock;
    Testing::TestScheduler _scheduler{_clock};
    RecordingStore _store;
    StaticPurchasesManager _shared{_store};
    PurchasesManager _purchases{"Linux", _scheduler.Coroutines, _shared};
};

TEST_F(PurchasesTest, StartsTheStoreOnceWithTheTypedProducts) {
    LoadStore("first");
    LoadStore("second");
    Request("early");
    EXPECT_THAT(StepsOf(2), ElementsAre("offer store.gems", "early hears PurchasingUnavailable"));
    _shared.OnInitialized();
    EXPECT_TRUE(_purchases.Loaded());
}

TEST_F(PurchasesTest, DeliversOneProductPerFrameAndConfirmsAfterwards) {
    Open();
    Request("buyer");
    Request("double tap");
    EXPECT_THAT(StepsOf(2), ElementsAre("start gems", "double tap hears ExistingPurchasePending"));

    Pay("gems");
    // Repeats a payment that is already queued, and brings neither a second delivery nor a second
    // confirmation. Nobody requested chest, so it goes to the callback given to LoadStore, in a
    // later frame than gems.
    Pay("gems");
    Pay("chest");
    EXPECT_THAT(StepsOf(1), ElementsAre("buyer gets gems", "confirm gems"));
    EXPECT_THAT(StepsOf(5), ElementsAre("default gets chest", "confirm chest"));
}

TEST_F(PurchasesTest, ARefusalReachesOnlyTheRequesterAndFreesTheProduct) {
    Open();
    Request("buyer");
    StepsOf(2);
    // Nobody requested chest, so its failure reaches no one, not even the default callback. The
    // refusal of gems ends its pending state, so the repeated request starts the store again
    // instead of hearing ExistingPurchasePending.
    _shared.OnPurchaseFailed({.Definition = {.Id = "chest"}}, PurchaseFailureReason::Unknown);
    _shared.OnPurchaseFailed({.Definition = {.Id = "gems"}}, PurchaseFailureReason::UserCancelled);
    Request("buyer");
    EXPECT_THAT(StepsOf(2), ElementsAre("buyer hears UserCancelled", "start gems"));
}

TEST_F(PurchasesTest, ADeliveryThatThrowsIsReportedAndStillConfirmed) {
    Open();
    _purchases.PurchaseProduct("gems", {}, [](const auto&...) { throw Engine::Exception("Burnt"); }, Fail("buyer"));
    StepsOf(2);
    Pay("gems");
    EXPECT_THAT(StepsOf(1), testing::UnorderedElementsAre("buyer hears exception", "confirm gems"));
}

TEST_F(PurchasesTest, APurchaseDuringARestartWaitsForTheNewApplication) {
    Open();
    Request("old buyer");
    StepsOf(2);
    _purchases.UninitManager();
    // Paid while the manager is down, so the product is kept for later. The old buyer's callback
    // is gone, and five frames bring nothing until LoadStore supplies a new default, which gets
    // the product in the next frame.
    Pay("gems");
    _purchases.InitManager();
    EXPECT_THAT(StepsOf(5), IsEmpty());

    LoadStore("new default");
    EXPECT_THAT(StepsOf(1), ElementsAre("new default gets gems", "confirm gems"));
}

} // namespace
} // namespace Core
