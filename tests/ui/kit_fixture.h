/*
 * Sets up a headless interface with definitions, localization, a clock, a wallet and an input
 * module, so that widgets can be tested without a game. Tests derive from KitTest, create widgets
 * through it, drive them with Mouse and Wallet, and read their texts back. The constructor binds
 * the services first and then runs the preloading, so a test body starts with everything in place.
 */
#pragma once

#include "definitions/definitions_loader.h"
#include "engine/ui/canvases.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/context/game_context.h"
#include "services/economy/currency_logic.h"
#include "services/time/time_manager.h"
#include "support/test_pointer.h"
#include "support/test_ui.h"
#include "ui/framework/ui_material_manager.h"

#include <gmock/gmock.h>

namespace Testing {

/// A wallet that holds the same amount of everything.
struct OneBalanceWallet : AppSystems::ICurrencyLogic {
    // The currency is ignored, and a price equal to the balance can be paid.
    bool HaveEnough(const std::string& /*currencyId*/, double price) const override { return price <= Balance; }
    // The balance is assigned while the argument is evaluated, before the event goes out, so a
    // listener that calls HaveEnough sees the new amount.
    void Set(const std::string& currencyId, double balance) { OnCurrencyChanged.Invoke(currencyId, Balance = balance); }

    double Balance = 0;
};

/// The interface without a game, and what the kit's widgets need beside it.
class KitTest : public testing::Test {
protected:
    KitTest() {
        Definitions::DefinitionsLoader loader;
        loader.LoadFromResources();
        Context.Defs = loader.Defs();
        // The wallet is cast so that it is bound as the interface that widgets ask for, not as its
        // own type.
        TestUi::Bind(Context, Materials, Clock, static_cast<AppSystems::ICurrencyLogic&>(Wallet));
        Host.Instantiate(R"({"EventSystem": {}, "SmartMultitouchInputModule": {}})");
        Host.Scheduler.Coroutines.StartCoroutine(Engine::Token::Forever(), Preload());
        // Preloading is a coroutine that needs frames to advance; these steps let it finish before
        // the test body.
        Host.Step(20);
    }

    /// A loose widget in the middle of the screen, laid out.
    template <typename View>
    Engine::Handle<View> Create(std::string_view name, auto&&... arguments) {
        auto view = Host.Views().CreateWidget<View>(name, nullptr, Host.Canvas.GetTransform(), arguments...);
        // Without this step the new widget's sizes and positions could not be relied on.
        Host.Step();
        return view;
    }

    /// The texts that show at and below it.
    static std::vector<std::string> Texts(const Engine::Component& view) {
        std::vector<std::string> texts;
        for (const auto* label : view.GetObject().FindComponentsInChildren<Engine::Label>()) {
            if (!label->Text().empty()) {
                texts.push_back(label->Text());
            }
        }
        return texts;
    }

    // Members are built in this order: the mouse and the materials take parts of Host, and the
    // clock takes Context, so those two must come first.
    TestUi Host;
    TestMouse Mouse{Host};
    AppSystems::GameContext Context;
    AppSystems::TimeManager Clock{Core::TickerTimeProvider::Instance(), Context};
    Ui::UiMaterialManager Materials{Host.Resources};
    OneBalanceWallet Wallet;

private:
    Engine::Routine Preload() {
        co_yield Host.Localization.LoadAndReadDictionary();
        co_yield Host.Resources.PreloadResourcesAsync<Engine::Sprite>(
            {"Icon_Currency_Soft", "Icon_Currency_Hard", "Button_Close", "ButtonFacebook"}, {});
    }
};

} // namespace Testing
