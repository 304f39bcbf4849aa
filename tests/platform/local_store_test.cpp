/*
 * Plays purchases through the local store: a test starts one, answers the sheet and steps frames
 * until the store has called back. The fixture is itself the listener, notes what it is told and
 * answers each purchase with Pending, so a purchase stays open until a test confirms it. Starting
 * the store again stands for a new process, in which the store must deliver from its saved books
 * what is still open.
 */
#include "platform/store/local_store.h"

#include "engine/assets/data_node.h"
#include "engine/base/files.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "platform/service_sheet.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LocalStoreTest : public testing::Test, IStoreListener {
protected:
    /// As a new process would.
    void StartStore() {
        // Afterwards the list holds just what this start delivers again. The refusals are kept.
        _purchases.clear();
        // Emplacing destroys the earlier store first, so nothing held in the object itself reaches
        // the new one.
        _store.emplace().Initialize({{"gems", "nerilo.gems_80.usd_1", ProductType::Consumable},
                                     {"lasting", "nerilo.gems_450.usd_5", ProductType::NonConsumable},
                                     {"unlisted", "nerilo.nothing"}},
                                    *this);
        // The products become known later than the call, hence the wait below.
        EXPECT_EQ(_store->FindProduct("gems"), nullptr);
        _engine.Wait(1);
    }

    void Buy(const std::string& id) {
        _store->InitiatePurchase(id);
        Engine::Scenes::FindByName("ButtonConfirm")->GetComponent<Engine::Button>().OnClick.Invoke();
        _engine.Step(3);
    }

    void OnInitialized() override {}
    void OnInitializeFailed(InitializationFailureReason) override { _unavailable = true; }
    void OnPurchaseFailed(const Product&, PurchaseFailureReason reason) override { _refusals.push_back(reason); }
    PurchaseProcessingResult ProcessPurchase(const Product& product) override {
        _purchases.push_back(product);
        return PurchaseProcessingResult::Pending;
    }

    Testing::TestEngine _engine;
    std::optional<LocalStore> _store;
    std::vector<Product> _purchases;
    std::vector<PurchaseFailureReason> _refusals;
    bool _unavailable = false;
};

TEST_F(LocalStoreTest, APurchaseComesAgainAtEveryStartUntilItIsConfirmed) {
    StartStore();
    EXPECT_EQ(_store->FindProduct("gems")->Metadata.LocalizedPriceString, "$0.99");
    Buy("gems");
    const Product bought = _purchases.at(0);
    // The receipt is JSON packed as text inside JSON, so each layer has to be parsed anew:
    // Payload, then json within it, then orderId.
    const auto inner = [](const std::string& json, const char* key) {
        return Engine::DataNode::Parse(json, "receipt")[key].AsString();
    };
    EXPECT_EQ(inner(inner(inner(bought.Receipt, "Payload"), "json"), "orderId"), bought.TransactionId);

    StartStore();
    EXPECT_EQ(_purchases.at(0).Receipt, bought.Receipt);
    _store->ConfirmPendingPurchase(bought);
    StartStore();
    EXPECT_THAT(_purchases, IsEmpty());

    Buy("gems");
    // Once confirmed, a consumable can be bought again, and that is a new transaction.
    EXPECT_NE(_purchases.at(0).TransactionId, bought.TransactionId);
}

TEST_F(LocalStoreTest, ALastingProductIsSoldOnceAndCanBeRestored) {
    StartStore();
    Buy("lasting");
    _store->ConfirmPendingPurchase(_purchases.at(0));
    StartStore();
    EXPECT_THAT(_purchases, IsEmpty());

    _store->InitiatePurchase("lasting");
    _store->RestoreTransactions([](bool success) { EXPECT_TRUE(success); });
    _engine.Step(3);
    EXPECT_THAT(_refusals, ElementsAre(PurchaseFailureReason::DuplicateTransaction));
    // The one purchase comes from restoring, as buying again was refused.
    EXPECT_EQ(_purchases.size(), 1);
}

TEST_F(LocalStoreTest, EveryWayOutOfTheSheetIsAnswered) {
    using enum PurchaseFailureReason;
    StartStore();
    _store->InitiatePurchase("unlisted");
    _store->InitiatePurchase("gems");
    // The sheet for the gems is still open, so this is refused at once and Back then cancels the
    // gems.
    _store->InitiatePurchase("lasting");
    Engine::Input::PostKey(Engine::Key::Back, true);
    _engine.Step(4);
    EXPECT_FALSE(ServiceSheet::AnyOpen());

    _store->InitiatePurchase("gems");
    // The sheet vanishes without a button being pressed, which must still count as a cancellation.
    DestroyImmediate(*Engine::Scenes::FindByName("StoreSheet"));
    _engine.Step(3);

    EXPECT_THAT(_refusals, ElementsAre(ProductUnavailable, ExistingPurchasePending, UserCancelled, UserCancelled));
    EXPECT_THAT(_purchases, IsEmpty());
}

TEST_F(LocalStoreTest, DamagedBooksCloseTheStoreAndStayAsTheyAre) {
    const auto file = Engine::Files::DataFolder() / "store.json";
    Engine::Files::WriteAtomically(file, "{");
    StartStore();
    EXPECT_TRUE(_unavailable);
    // The damaged text is left alone, not replaced by empty books.
    EXPECT_EQ(Engine::Files::Read(file), "{");
}

} // namespace
} // namespace Platform
