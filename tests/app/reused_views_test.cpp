/*
 * Checks that dialogs and rows taken from pools carry nothing over from their earlier use. Each
 * view is turned into a text of its visible pictures and labels. The dialogs are walked through
 * once with used views and once after a restart, and the two lists are compared by position. This
 * needs a game whose state does not move between the two walks, so it is left to settle first. Two
 * smaller tests follow a single card and a single quest row through a change of data.
 */
#include "app/open_lobby_test.h"
#include "debug/cheat_line.h"
#include "definitions/definitions_holder.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "logic/production/production_points_logic_manager.h"
#include "services/context/game_context.h"
#include "services/restart/game_restarter.h"
#include "ui/dialogs/daily_tasks/dialog_daily_tasks.h"
#include "ui/dialogs/global_levels/dialog_global_level_map.h"
#include "ui/dialogs/global_levels/dialog_new_global_level.h"
#include "ui/dialogs/managers/dialog_upgrade_manager.h"
#include "ui/dialogs/managers/dialog_upgrade_managers.h"
#include "ui/dialogs/production/dialog_upgrade_production_point.h"
#include "ui/dialogs/recipes/dialog_recipes.h"
#include "ui/dialogs/restaurant/dialog_restaurant.h"
#include "ui/dialogs/settings/dialog_settings.h"
#include "ui/dialogs/shop/dialog_shop.h"
#include "ui/dialogs/takeaway/dialog_takeaway_orders.h"
#include "ui/dialogs/warehouse/dialog_warehouse_and_transport.h"
#include "ui/screens/lobby/widget_lobby_quests_container.h"

#include <gmock/gmock.h>

namespace Ui {
namespace {

using Engine::Scenes::FindOfType;

constexpr char Salmon[] = "ProductionPoint_Salmon";
constexpr char Rice[] = "ProductionPoint_Rice";

/// Views come from pools, and rows pass from one item to the next.
class ReusedViewsTest : public Testing::OpenLobbyTest {
protected:
    // An empty reason means that the line was carried out. A failed assert leaves only this
    // helper, so the remaining repeats are dropped but the calling test goes on.
    void Cheat(std::string_view line, int times = 1) {
        for (int time = 0; time < times; ++time) {
            ASSERT_EQ(RuntimeDebug::CheatLine::Run(line).Reason, "") << line;
        }
    }

    /// A line for each picture and text that shows, but for countdowns.
    static std::string Look(const Engine::Object& view) {
        std::string look;
        for (const auto* graphic : view.FindComponentsInChildren<Engine::Graphic>()) {
            // What is hidden may differ between a used and a new view without anyone seeing it, so
            // it is left out. Countdowns run on between the two walks, and their texts would not
            // match.
            if (!graphic->IsActiveAndEnabled() || graphic->GetObject().Name() == "LabelTimer") {
                continue;
            }
            const Engine::Color color = graphic->GetColor();
            // Two significant digits hide rounding noise: 0.501 and 0.502 both give 0.5. A picture
            // without a sprite still gets its line, with its name and colour.
            look += fmt::format("{} {:.2} {:.2} {:.2} ", graphic->GetObject().Name(), color.R, color.G, color.B);
            if (const auto* label = dynamic_cast<const Engine::Label*>(graphic)) {
                look += label->Text();
            } else if (const auto* image = dynamic_cast<const Engine::Image*>(graphic); image && image->GetSprite()) {
                look += image->GetSprite()->Name;
            }
            look += '\n';
        }
        return look;
    }

    /// Opens the dialogs one by one, with each of their tabs.
    std::vector<std::string> LookAtEverything() {
        // The quest rows of the lobby come first, as they are on the screen without a dialog. The
        // single string also makes the list a vector of strings.
        std::vector looks{Look(FindOfType<WidgetLobbyQuestsContainer>()->GetObject())};
        const auto look = [&](Engine::Handle<DialogBase> dialog) {
            constexpr int FramesForAllRecipes = 20;
            // Content that fills in over several frames needs this time; with too few frames,
            // half-filled lists would be compared.
            _engine.Step(FramesForAllRecipes);
            looks.push_back(Look(dialog->GetObject()));
            Views().CloseDialog(dialog);
            // The handle turns empty once the dialog is gone. Waiting for that keeps one dialog
            // from still being open when the next is shown.
            Await([&] { return !dialog; });
        };
        for (const auto tab : {DialogRestaurantState::Cooks, DialogRestaurantState::Fridges}) {
            look(Views().ShowRestaurant(tab));
        }
        using enum DialogWarehouseAndTransportState;
        for (const auto tab : {Warehouse, Carriers, Trucks, Boats}) {
            look(Views().ShowWarehouseAndTransport(tab));
        }
        look(Views().ShowUpgradeProductionPoint(Salmon, nullptr));
        look(Views().ShowUpgradeManagers(DialogStateManagers::Restaurant));
        look(Views().ShowUpgradeManagers(DialogStateManagers::Transport));
        look(Views().ShowUpgradeManager("Manager_Salmon"));
        look(Views().ShowUpgradeManager("Manager_Chef"));
        look(Views().ShowRecipes());
        look(Views().ShowDailyTasks());
        look(Views().ShowGlobalLevelMap());
        look(Views().ShowNewGlobalLevel(2));
        look(Views().ShowTakeawayOrders());
        look(Views().ShowShop());
        look(Views().ShowSettings());
        return looks;
    }

    /// A restart empties the pools.
    void ExpectTheSameLookAfterARestart() {
        // With no cook and no ship, nothing changes once the islands' stores are full.
        _engine.Wait(60);
        const std::vector reused = LookAtEverything();

        AppSystems::GameRestarter::Restart(AppSystems::GameRestartReason::Cheat);
        AwaitGame();
        const std::vector fresh = LookAtEverything();
        // The walk has a fixed order, so an index stands for the same dialog and tab in both
        // lists, and a failure prints the two looks of just that one.
        for (size_t index = 0; index < fresh.size(); ++index) {
            EXPECT_EQ(reused[index], fresh[index]);
        }
    }

    void GoToLevel(int index) {
        Cheat(fmt::format("SetGlobalLevel {}", index));
        _engine.Wait(2);
    }
};

TEST_F(ReusedViewsTest, ADialogUsedInARicherOrPoorerHarbourLooksLikeANewOne) {
    GoToLevel(3);
    for (const char* line : {"AddCurrency Soft 1e60", "UnlockAllProductionPoints", "UnlockNextCook",
                             "UnlockNextCarrier", "UnlockTransport Ship", "UnlockTransport Truck"}) {
        Cheat(line);
    }
    Cheat("UpgradeManagerNoCharge Manager_Chef", 10);
    auto& island = Get<Game::FeaturesLogic::ProductionPointsLogicManager>().GetProductionPointLogic(Salmon);
    // The body is empty because the condition does the work: the loop upgrades until the first
    // refusal.
    while (island.TryUpgrade(Definitions::ProductionPointStat::ProductionCycleDuration)) {
    }
    // The looks are dropped. This walk is there to leave views behind that have shown a rich
    // harbour.
    LookAtEverything();

    // The same views now show level 1 with no soft currency and one island unlocked by hand, so
    // rows or icons left from the richer state would stand out.
    GoToLevel(1);
    Cheat("ClearCurrency Soft");
    Cheat(fmt::format("UnlockProductionPoint {}", Salmon));
    ExpectTheSameLookAfterARestart();

    // The second round goes the other way. The pools now hold views from the walk after the
    // restart, which showed the poor harbour, and these have to grow to the rich one.
    for (const char* line :
         {"AddCurrency Soft 1e60", "UnlockAllProductionPoints", "UnlockAllRecipes", "UnlockAllManagers"}) {
        Cheat(line);
    }
    ExpectTheSameLookAfterARestart();
    EXPECT_EQ(_log.Count("not found"), 0) << "a label is missing";
}

TEST_F(ReusedViewsTest, AnIslandWithoutAManagerDoesNotShowItsNeighbours) {
    auto& defs = const_cast<Definitions::DefinitionsHolder&>(*Get<AppSystems::GameContext>().Defs);
    // Moving this manager to the kitchen group leaves the rice island without one. The definitions
    // are const to the game, hence the cast, and the change comes before the sheet is opened.
    defs.MainGame.Managers.Managers.at("Manager_Rice").ManagerGroup = Definitions::ManagerGroup::Kitchen;
    Cheat("UnlockAllProductionPoints");
    const auto sheet = Views().ShowUpgradeProductionPoint(Rice, nullptr);
    const Engine::Object& card = *sheet->GetObject().Find("WidgetManagerCard");
    EXPECT_FALSE(card.IsActiveSelf());
    // One open sheet goes from rice to salmon and back. The first step needs the card to be
    // switched on, the second needs it to be switched off again.
    sheet->SetData(Salmon);
    EXPECT_TRUE(card.IsActiveSelf());
    sheet->SetData(Rice);
    EXPECT_FALSE(card.IsActiveSelf());
}

TEST_F(ReusedViewsTest, ARefilledQuestRowDropsTheRewardOfTheClaimedQuest) {
    const Engine::Object& row = *FindOfType<WidgetLobbyQuestsContainer>()->GetObject().Find("WidgetQuest");
    const auto& reward = row.Find("LabelReward")->GetComponent<Engine::Label>();
    Cheat("UnlockNextCook");
    _engine.Wait(1);
    // The row has to show a reward before the click, or the empty text at the end would prove
    // nothing.
    ASSERT_THAT(reward.Text(), testing::StartsWith("+"));

    // Both references stay on the same row object, so the last check sees what the row shows after
    // the click has claimed its quest.
    _mouse.Click(row);
    _engine.Wait(1);
    EXPECT_EQ(reward.Text(), "");
}

} // namespace
} // namespace Ui
