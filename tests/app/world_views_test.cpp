/*
 * Drives the lobby's world views by taps, drags and direct calls, and checks the dialogs, scenery,
 * camera and loot box openings that result. Tapping a place first scrolls the camera until the
 * place is at a free point of the screen, then clicks where it is shown and waits for the game to
 * react. Boxes come in through LootBoxesViewController, which shows them one after another, or
 * through ShowGems, whose contents are known in advance. OpenAll then leads to the showcase, and a
 * tap in the middle closes it.
 */
#include "app/open_lobby_test.h"
#include "core/errors/error_handler.h"
#include "engine/system/window.h"
#include "engine/ui/rect_transform.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "logic/loot_boxes/loot_boxes_logic_manager.h"
#include "logic/production/production_points_logic_manager.h"
#include "services/game_state/game_state_controller.h"
#include "ui/dialogs/currencies_header/dialog_currencies_header.h"
#include "ui/dialogs/loot_boxes/dialog_loot_box_opening.h"
#include "ui/dialogs/loot_boxes/widget_loot_box_rewards.h"
#include "ui/dialogs/production/dialog_upgrade_production_point.h"
#include "ui/dialogs/restaurant/dialog_restaurant.h"
#include "ui/dialogs/warehouse/dialog_warehouse_and_transport.h"
#include "ui/framework/view_builder_manager.h"
#include "ui/kit/widgets/widget_empty.h"
#include "view/camera/camera_controller.h"
#include "view/camera/cameras_holder.h"
#include "view/loot_boxes/loot_box_opening_scene_view.h"
#include "view/loot_boxes/loot_boxes_view_controller.h"
#include "view/production/production_points_view_controller.h"
#include "view/restaurant/restaurant_view_controller.h"
#include "view/transport/warehouse_view_controller.h"
#include "view/world/game_screens_controller.h"
#include "view/world/lobby_dialogs_controller.h"

#include <gtest/gtest.h>

namespace Game::FeaturesView {
namespace {

using namespace Engine;
using namespace FeaturesLogic;

constexpr char SmallBox[] = "LootBox_Small_Level1";

class WorldViewsTest : public Testing::OpenLobbyTest {
protected:
    // Exceptions that the game handled by itself still fail the test.
    void TearDown() override { EXPECT_FALSE(Get<Core::ErrorHandler>().ExceptionsProcessed()); }

    template <typename View>
    static std::size_t Count() {
        return Scenes::FindAllOfType<View>().size();
    }

    // Takes a place in the world through the main camera, while the overload for objects reads a
    // rectangle of the interface. Both answer in screen coordinates.
    static Vector2 OnScreen(const Transform& place) {
        return Get<CamerasHolder>().MainCamera().WorldToScreenPoint(place.Position());
    }

    void Tap(Vector2 point) {
        _mouse.Click(point);
        _engine.Wait(1.5);
    }

    /// Brings the place to where no sheet covers it.
    void Tap(const Transform& place) {
        // The scroll aims 40 to the left of the focus point. A dialog that opens must then bring
        // the place to the focus itself, which the stations test checks to within 1; aimed at the
        // focus, that check would pass without any camera movement.
        const Vector2 focus = Get<GameScreensController>().GetCameraTargetFocusScreenPosition();
        Get<CameraController>().ScrollToNoZoomScreenPosition(place.Position(), focus - Vector2(40, 0), 0.5f, {}, false);
        // The scroll has to settle before OnScreen is read, or the click would go to where the
        // place was.
        _engine.Wait(1);
        Tap(OnScreen(place));
    }

    void OpenAll() {
        // The button is used without a null check, so an opening must be on screen.
        _mouse.Click(*Scenes::FindByName("WidgetButtonOpenAll"));
        _engine.Wait(2);
    }

    void ReloadLevel() {
        Get<AppSystems::IGameStateController>().ReloadLevelForCurrentGamePart();
        _engine.Wait(1.5);
    }

    static const Object& InHeader(std::string_view name) {
        // Neither lookup is checked for null: the header must be open and hold an object of that
        // name.
        return *Get<GameScreensController>().DialogCurrenciesHeader()->GetObject().Find(name);
    }

    static Rect OnScreen(const Object& object) { return object.GetComponent<RectTransform>().ScreenRect(); }

    static const Object& InOpening(std::string_view name) {
        return *Scenes::FindOfType<Ui::DialogLootBoxOpening>()->GetObject().Find(name);
    }

    static bool HintShown() { return InOpening("LabelTapToClaim").IsActiveInHierarchy(); }

    /// An opening of one box with so many gems.
    static void ShowGems(int count) {
        // Replaces the rewards in the box of the default config, so the number of cards is exactly
        // count. The opening is shown directly, past the queue of LootBoxesViewController.
        ILootBoxOpeningConfig opening = DefaultLootBoxOpeningConfig(SmallBox, {});
        opening.LootBoxes.front().GeneratedRewards.assign(count, CurrencyRewardInfo{"Hard", 3});
        Get<Ui::ViewBuilderManager>().ShowLootBoxOpening(opening, nullptr);
    }

    // Read while the fixture is constructed, before SetUp, so the window must have its size by
    // then.
    const Vector2 _middle = Vector2(Window::Size()) / 2.0f;
};

TEST_F(WorldViewsTest, TapsOnStationsOpenOneDialogAtATimeAndADragClosesIt) {
    const Transform& kitchen = *Get<RestaurantViewController>().PivotCameraTargetCooks();
    const Transform& warehouse = *Get<WarehouseViewController>().PivotCameraTarget();
    // A reference to what the controller holds, so it follows each change of dialog below.
    const auto& current = Get<LobbyDialogsController>().CurrentDialog();
    const Vector2 focus = Get<GameScreensController>().GetCameraTargetFocusScreenPosition();

    Tap(kitchen);
    EXPECT_TRUE(current.As<Ui::DialogRestaurant>());
    // With the kitchen's dialog open, a tap on another station just closes it; the second tap
    // opens the warehouse.
    Tap(warehouse);
    EXPECT_FALSE(current);
    Tap(warehouse);
    EXPECT_TRUE(current.As<Ui::DialogWarehouseAndTransport>());
    EXPECT_LT(distance(OnScreen(warehouse), focus), 1);

    for (const auto& [id, point] : Get<ProductionPointsViewController>().ProductionPointViews()) {
        // Each point is unlocked, without payment, before it is tapped for its upgrade dialog.
        // Here a single tap is enough to replace the dialog left open before it, and the count of
        // DialogLobbyBase shows that none stays underneath.
        Get<ProductionPointsLogicManager>().UnlockProductionPointNoCharge(id);
        Tap(point->GetTransform());
        EXPECT_TRUE(current.As<Ui::DialogUpgradeProductionPoint>()) << id;
        EXPECT_EQ(Count<Ui::DialogLobbyBase>(), 1) << id;
        EXPECT_LT(distance(OnScreen(point->GetTransform()), focus), 1) << id;
    }

    // The pointer is not released: the drag itself closes the dialog.
    _mouse.Press(focus);
    _mouse.MoveBy({60, 0}, 5);
    _engine.Wait(1);
    EXPECT_EQ(Count<Ui::DialogLobbyBase>(), 0);
}

TEST_F(WorldViewsTest, EachLevelShowsItsOwnSceneryWithItsWindmillTurning) {
    const std::array sceneries{"Spring", "Autumn", "Festival"};
    // Each reload has to bring in one scenery and take away that of the level before. The names
    // are indexed by level - 1, so level 3 goes with "Festival".
    for (const int level : {3, 2, 1}) {
        Get<GlobalLevelLogicManager>().CheatSetGlobalLevel(level);
        ReloadLevel();
        for (int other = 1; other <= 3; ++other) {
            EXPECT_EQ(Scenes::FindByName(sceneries[other - 1]) != nullptr, other == level) << level;
        }
        const Object* sails = Scenes::FindByName(sceneries[level - 1])->Find("Windmill/Sails");
        ASSERT_NE(sails, nullptr) << level;
        // Kept as a copy, since the rotation changes during the wait and the two values are
        // compared.
        const auto before = sails->GetTransform().LocalRotation();
        _engine.Wait(1);
        EXPECT_GT(Angle(sails->GetTransform().LocalRotation(), before), 20) << level;
    }
}

TEST_F(WorldViewsTest, BoxesWaitTheirTurnAndTheViewComesBackAfterTheLast) {
    auto& camera = Get<CameraController>();
    // A view set by hand, which the camera has to come back to after the last box, to within 0.01.
    camera.ScrollToImmediate({10, 0, 10}, 14);
    const Vector3 view = camera.CurrentCameraPosition();
    int completions = 0;
    for (int box = 0; box < 2; ++box) {
        // Both boxes are asked for before a frame runs, so the second has to wait for the first.
        Get<LootBoxesViewController>().OpenLootBoxAndShowDialog(SmallBox, [&] { ++completions; }, "Test");
    }
    for (int box = 0; box < 2; ++box) {
        _engine.Wait(1);
        ASSERT_EQ(Count<LootBoxOpeningSceneView>(), 1);
        // Still 0 in the second round: closing the first box completes nothing while another
        // waits. The two requests end in one call, after the last box.
        EXPECT_EQ(completions, 0);
        OpenAll();
        const Handle<Ui::DialogLootBoxOpening> dialog = Scenes::FindOfType<Ui::DialogLootBoxOpening>();
        // Closed twice in a row, as by a double tap. The second call must not use up the next box,
        // which the following round expects to find.
        dialog->HandleCloseClicked();
        dialog->HandleCloseClicked();
    }
    _engine.Wait(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Count<LootBoxOpeningSceneView>(), 0);
    EXPECT_LT(distance(camera.CurrentCameraPosition(), view), 0.01f);
}

TEST_F(WorldViewsTest, TheCountersHideWhileBoxesOpenAndTheIncomeStandsInLineWithTheButtons) {
    const auto counters = [] { return InHeader("GoCurrenciesContainer").IsActiveInHierarchy(); };
    const auto incomeInLine = [] {
        // Compares the vertical centres on screen; less than 1 apart counts as in line. Both
        // objects are looked up at each call, so the answer follows the header's present layout.
        const float off =
            OnScreen(InHeader("PivotIncome")).Center().y - OnScreen(InHeader("WidgetButtonSettings")).Center().y;
        return std::abs(off) < 1;
    };
    ASSERT_TRUE(counters());
    EXPECT_FALSE(incomeInLine());
    for (int box = 0; box < 2; ++box) {
        Get<LootBoxesViewController>().OpenLootBoxAndShowDialog(SmallBox, {}, "Test");
    }
    for (int box = 0; box < 2; ++box) {
        _engine.Wait(1);
        // The second box is shown after the first is closed, and the counters have to be hidden
        // for it as well.
        EXPECT_FALSE(counters()) << box;
        EXPECT_TRUE(incomeInLine()) << box;
        // These are in the same header but must stay active, so hiding the whole header would fail
        // here.
        for (const char* stays : {"PivotIncome", "WidgetButtonSettings", "WidgetButtonStandardAddCurrency"}) {
            EXPECT_TRUE(InHeader(stays).IsActiveInHierarchy()) << stays;
        }
        OpenAll();
        Tap(_middle);
    }
    EXPECT_EQ(Count<Ui::DialogLootBoxOpening>(), 0);
    EXPECT_TRUE(counters());
    EXPECT_FALSE(incomeInLine());
}

TEST_F(WorldViewsTest, ACardGrowsWithoutOvershootAndTheHintWaitsForTheShowcase) {
    ShowGems(2);
    _engine.Wait(1);
    _mouse.Click(_middle);
    const Object* card = nullptr;
    float largest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        _engine.Step();
        EXPECT_FALSE(HintShown()) << frame;
        // Kept from the first frame that has one, so the scale is followed on the same card
        // throughout. Scales of 0.4, 0.9, 1.1 and 1.0 would fail at the last, which is below the
        // largest so far.
        card = card != nullptr ? card : Scenes::FindByName("WidgetLootBoxRewardCurrency");
        if (card != nullptr) {
            const float scale = card->GetComponent<RectTransform>().LocalScale().x;
            EXPECT_GE(scale, largest) << frame;
            largest = std::max(largest, scale);
        }
    }
    // Without a card the loop would have checked no scale at all.
    ASSERT_NE(card, nullptr);
    // Goes on to the second of the two gems, and still there is no hint: it comes with the
    // showcase that OpenAll leads to.
    Tap(_middle);
    EXPECT_FALSE(HintShown());
    OpenAll();
    EXPECT_TRUE(HintShown());
    Tap(_middle);
}

TEST_F(WorldViewsTest, ShowcaseCardsFillTheirCellsAndTheSpacingShrinksWithThem) {
    // Each count has a layout of its own scale, which sizes its cells; the gaps keep their share of a cell in all.
    std::vector<float> widths;
    std::vector<float> acrossShares;
    std::vector<float> downShares;
    for (const int count : {3, 6, 12}) {
        ShowGems(count);
        _engine.Wait(1);
        OpenAll();
        _engine.Wait(1);
        std::vector<Rect> cells;
        for (const auto* slot :
             Scenes::FindOfType<Ui::DialogLootBoxOpening>()->GetObject().FindComponentsInChildren<Ui::WidgetEmpty>()) {
            cells.push_back(OnScreen(slot->GetObject()));
            const Rect card = OnScreen(*slot->GetObject().Find("WidgetLootBoxRewardCurrency"));
            // Adds the offsets of two opposite corners, so a card that is shifted or of another
            // size than its cell shows up.
            EXPECT_LT(distance(card.Min, cells.back().Min) + distance(card.Max(), cells.back().Max()), 2) << count;
        }
        // Has to hold before cells[1] is read and the search starts from the second cell.
        ASSERT_EQ(std::ssize(cells), count);
        const Rect first = cells.front();
        widths.push_back(first.Size.x);
        // The gap as a share of the cell's width: cells from 0 to 100 and from 110 to 210 give 10
        // / 100 = 0.1.
        acrossShares.push_back((cells[1].Min.x - first.Max().x) / first.Size.x);
        // The next cell with the same left edge, to within 1, stands in another row. A layout of
        // one row has none and adds no share.
        const auto below = std::find_if(cells.begin() + 1, cells.end(),
                                        [&](const Rect& cell) { return std::abs(cell.Min.x - first.Min.x) < 1; });
        if (below != cells.end()) {
            downShares.push_back(std::abs(first.Min.y - below->Max().y) / first.Size.y);
        }
        Tap(_middle);
        // The old opening has to be gone, or the next round could find its cells among the new
        // ones.
        ASSERT_EQ(Count<Ui::DialogLootBoxOpening>(), 0);
    }
    for (const float share : acrossShares) {
        EXPECT_NEAR(share, acrossShares.front(), 0.01f);
    }
    // Exactly two of the three counts must have a second row, which leaves two shares to compare.
    ASSERT_EQ(downShares.size(), 2);
    EXPECT_NEAR(downShares[0], downShares[1], 0.01f);
    // The layouts' scales are 1.08, 0.94 and 0.62.
    EXPECT_NEAR(widths[1] / widths[0], 0.94f / 1.08f, 0.01f);
    // Cell widths go with the scales: if three cards had cells 108 wide, six would have 94 and
    // twelve 62.
    EXPECT_NEAR(widths[2] / widths[0], 0.62f / 1.08f, 0.01f);
}

TEST_F(WorldViewsTest, EmptyBoxesAndBoxesWithinBoxesArePassedOver) {
    const CurrencyRewardInfo gems{"Hard", 3};
    ILootBoxOpeningConfig opening = DefaultLootBoxOpeningConfig(SmallBox, {});
    // Makes four copies of the default box. Boxes 1 and 3 get rewards below, while 0 and 2 stay as
    // they came.
    opening.LootBoxes.resize(4, opening.LootBoxes.front());
    opening.LootBoxes[1].GeneratedRewards = {LootBoxRewardInfo{SmallBox}, gems, gems};
    opening.LootBoxes[3].GeneratedRewards = {gems, LootBoxRewardInfo{SmallBox}};
    Get<Ui::ViewBuilderManager>().ShowLootBoxOpening(opening, nullptr);

    Tap(_middle);
    _engine.Wait(1);
    // One tap gets past box 0 to a gem of box 1, whose first reward, a box, is given no widget.
    EXPECT_EQ(Count<Ui::ILootBoxRewardWidget>(), 1);
    OpenAll();
    // Two gems from box 1 and one from box 3 make 3; the boxes among the rewards add nothing.
    EXPECT_EQ(Count<Ui::ILootBoxRewardWidget>(), 3);
    EXPECT_EQ(Count<LootBoxView>(), 1);
    Tap(_middle);
    EXPECT_EQ(Count<Ui::DialogLootBoxOpening>(), 0);
}

TEST_F(WorldViewsTest, AReloadEndsAnOpeningAndTheNextBoxWaitsForTheWholeLobby) {
    Get<LootBoxesViewController>().OpenLootBoxAndShowDialog(SmallBox, {}, "Test");
    // Opened in the logic alone, with no call to show it. Its opening is the one expected after
    // the reload.
    Get<LootBoxesLogicManager>().OpenLootBox(SmallBox, "Test");
    Tap(_middle);
    bool hadHeader = false;
    // Looks for the header at the moment the opening appears, since a check after the reload could
    // not tell which of the two came first.
    const Subscription watch = Get<Ui::ViewBuilderManager>().OnDialogOpened.Subscribe([&](Ui::DialogBase& dialog) {
        if (dynamic_cast<Ui::DialogLootBoxOpening*>(&dialog) != nullptr) {
            hadHeader = static_cast<bool>(Get<GameScreensController>().DialogCurrenciesHeader());
        }
    });
    ReloadLevel();
    // Ends the watch before the checks, so hadHeader keeps its value and the callback does not
    // outlive the local it writes to.
    Get<Ui::ViewBuilderManager>().OnDialogOpened.Unsubscribe(watch);
    // One and not two: the reload has ended the opening under way, and the box that waited is now
    // shown.
    ASSERT_EQ(Count<LootBoxOpeningSceneView>(), 1);
    EXPECT_TRUE(hadHeader);

    OpenAll();
    Tap(_middle);
    // Nothing follows this box, so the interrupted opening does not come back.
    EXPECT_EQ(Count<Ui::DialogLootBoxOpening>(), 0);
}

} // namespace
} // namespace Game::FeaturesView
