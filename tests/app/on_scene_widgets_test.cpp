/*
 * Drives the signs, badges and labels that hang over the harbour through the running game, and
 * checks what they show. Most steps change state through the logic managers and then read the
 * active flags and texts of named child objects. Taps go the other way: the camera is moved to a
 * thing, its world point is turned into a screen point, and the mouse clicks there. A screen point
 * holds only for the camera as it stands, so the camera has to be moved before the point is worked
 * out.
 */
#include "app/harbour_test.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "logic/takeaway/takeaway_orders_logic_manager.h"
#include "logic/warehouse/warehouse_logic_manager.h"
#include "ui/dialogs/restaurant/dialog_restaurant.h"
#include "ui/dialogs/warehouse/dialog_warehouse_and_transport.h"
#include "ui/framework/view_builder_manager.h"
#include "ui/kit/effects/grayscale_effects.h"
#include "ui/on_scene/change_effects_on_scene.h"
#include "ui/on_scene/screen_on_scene_widgets.h"
#include "ui/on_scene/widget_cook_on_scene.h"
#include "ui/on_scene/widget_production_point_on_scene.h"
#include "ui/on_scene/widget_warehouse_on_scene.h"
#include "view/camera/camera_controller.h"
#include "view/camera/cameras_holder.h"
#include "view/transport/transport_view_controller.h"
#include "view/world/game_screens_controller.h"
#include "view/world/lobby_dialogs_controller.h"

#include <gmock/gmock.h>

namespace Game::FeaturesView {
namespace {

using namespace Engine;
using namespace FeaturesLogic;

class OnSceneWidgetsTest : public Testing::HarbourTest {
protected:
    static Vector2 OnScreen(Vector3 point) { return Get<CamerasHolder>().MainCamera().WorldToScreenPoint(point); }

    // Activity in the hierarchy takes the parents into account, so a part counts as shown only
    // when everything above it is active too. The result of Find is dereferenced at once, so the
    // path must name an existing part.
    static bool Shows(const Component& widget, std::string_view part) {
        return widget.GetObject().Find(part)->IsActiveInHierarchy();
    }

    static const std::string& TextOf(const Component& widget, std::string_view label) {
        return widget.GetObject().Find(label)->GetComponent<Label>().Text();
    }

    void LookAt(Vector3 point, float size = 10) {
        Get<CameraController>().ScrollToImmediate(point, size);
        _engine.Step(2);
    }

    /// Answers the dialog that the tap has opened.
    template <typename Dialog>
    Handle<Dialog> Tap(const Transform& thing, Vector3 offset = {0, 0.8f, 0}) {
        // Dialogs left by an earlier tap are closed and given 1.5 seconds to go. Otherwise the
        // dialog read at the end could be an old one, and could also cover the thing to be
        // clicked.
        Get<LobbyDialogsController>().CloseAllDialogs();
        _engine.Wait(1.5);
        LookAt(thing.Position());
        _mouse.Click(OnScreen(thing.Position() + offset));
        return Get<LobbyDialogsController>().CurrentDialog().As<Dialog>();
    }
};

TEST_F(OnSceneWidgetsTest, AnIslandsButtonBuysAtExactlyItsPriceAndItsSignThenFillsUp) {
    const std::string id = "ProductionPoint_Nori";
    auto& points = Get<ProductionPointsLogicManager>();
    auto& wallet = Get<CurrenciesLogicManager>();
    const auto signs = Scenes::FindAllOfType<Ui::WidgetProductionPointOnScene>();
    // The projection turns each sign into the text of its label, so the search compares shown
    // names. If none matches, the result is end(), and the assert stops the test before the
    // dereference.
    const auto found = std::ranges::find(signs, "Nori Shoals", [](auto* sign) { return TextOf(*sign, "LabelName"); });
    ASSERT_NE(found, signs.end());
    const Component& sign = **found;
    EXPECT_TRUE(Shows(sign, "GoLockedState"));
    // No frame passes between these calls and the checks after them, so the sign has to change its
    // state within the calls themselves.
    points.UnlockProductionPointNoCharge("ProductionPoint_Salmon");
    points.UnlockProductionPointNoCharge("ProductionPoint_Rice");
    EXPECT_TRUE(Shows(sign, "GoAvailableToUnlockState"));
    EXPECT_FALSE(Shows(sign, "GoLockedState"));

    LookAt(Scenes::FindByName(id)->GetTransform().Position());
    // Adds the gap between the balance and one less than the price. With a price of 100 and a
    // balance of 30 it adds 69, so the wallet holds 99 and the click must not buy.
    wallet.Add("Soft", points.GetProductionPointUnlockPrice(id) - 1 - wallet.GetValue("Soft"), "Test");
    _mouse.Click(*sign.GetObject().Find("WidgetButtonUnlock"));
    _engine.Wait(0.5);
    EXPECT_FALSE(points.CheckIsProductionPointUnlocked(id));
    // One more unit makes the balance equal to the price. The purchase must now go through, and
    // the balance of 0 afterwards shows that exactly the price was taken.
    wallet.Add("Soft", 1, "Test");
    _mouse.Click(*sign.GetObject().Find("WidgetButtonUnlock"));
    _engine.Wait(0.5);
    ASSERT_TRUE(Shows(sign, "GoUnlockedState"));
    EXPECT_EQ(wallet.GetValue("Soft"), 0);
    EXPECT_FALSE(Shows(sign, "GoFull"));

    points.GetProductionPointLogic(id).AddIngredientResources(1e9);
    _engine.Step();
    EXPECT_TRUE(Shows(sign, "GoFull"));
    EXPECT_FALSE(Shows(sign, "GoUnlockedState/Icon"));
}

TEST_F(OnSceneWidgetsTest, AnIslandGreysEveryGreyablePartOfItWhileTheWalletIsShort) {
    const std::string id = "ProductionPoint_Rice";
    auto& views = Get<Ui::ViewBuilderManager>();
    Transform& island = Scenes::FindByName(id)->GetTransform();
    Transform& pivot = Scenes::FindOfType<Ui::ScreenOnSceneWidgets>()->GetTransform();
    // A part outside the unlock button's state, added while the sign waits in its pool.
    const auto first = views.CreateProductionPointOnScene(nullptr, pivot, island, id);
    // Kept to prove below that the pool hands out the same object again. With another instance,
    // the effect added to this lock would sit on a sign that is not in use, and the colour checks
    // would mean nothing.
    const Ui::WidgetProductionPointOnScene* instance = first.Get();
    Object& lock = *first->GetObject().Find("GoLockedState/Lock");
    // A tint that is not grey makes both directions visible: the colour must differ from it while
    // the wallet is one short, and equal it again at the full price.
    const Color salmon{1, 0.54f, 0.4f, 1};
    lock.GetComponent<Image>().SetColor(salmon);
    lock.AddComponent<Ui::ImageGrayscaleEffect>().ResetDefault();
    views.CloseWidget(first);
    const auto sign = views.CreateProductionPointOnScene(nullptr, pivot, island, id);
    ASSERT_EQ(sign.Get(), instance);

    auto& wallet = Get<CurrenciesLogicManager>();
    const double price = Get<ProductionPointsLogicManager>().GetProductionPointUnlockPrice(id);
    wallet.Add("Soft", price - 1 - wallet.GetValue("Soft"), "Test");
    // Nothing is stepped after the wallet changes, so the greying has to follow the change at once
    // and not on a later frame.
    EXPECT_NE(lock.GetComponent<Image>().GetColor(), salmon);
    wallet.Add("Soft", 1, "Test");
    EXPECT_EQ(lock.GetComponent<Image>().GetColor(), salmon);
    views.CloseWidget(sign);
}

TEST_F(OnSceneWidgetsTest, ACookOnATakeawayDishShowsTheOrdersDialAndNotTheDishes) {
    OpenSupplyChain();
    HireCooks(1);
    auto& takeaway = Get<TakeawayOrdersLogicManager>();
    // The timer is skipped and two frames pass before an order is started. The assert makes sure
    // that the start took effect, as nothing would be recorded below without an order in progress.
    takeaway.TrySkipTimer(true);
    _engine.Step(2);
    takeaway.SelectAndStartOrder(0);
    ASSERT_EQ(takeaway.State(), TakeawayOrdersState::InProgress);

    CookLogic& cook = Restaurant().Cooks().GetCookLogic(0);
    const Component& badge = *Scenes::FindOfType<Ui::WidgetCookOnScene>();
    // Each entry holds the takeaway, cooking and missing-resource flags, in this order, taken at
    // the moment the cook begins to cook for an order. Recording inside the event does not depend
    // on where the frames fall.
    std::vector<std::array<bool, 3>> shown;
    // After the badge, which listened first.
    cook.OnStateChanged.Subscribe([&](FeaturesData::CookState state) {
        if (state == FeaturesData::CookState::Cooking && cook.IsMakingTakeawayOrder()) {
            shown.push_back({Shows(badge, "GoTakeawayOrderState"), Shows(badge, "GoCookingState"),
                             Shows(badge, "GoNoResourceState")});
        }
    });
    // The condition does work as well as testing: each time it is called it tops up every
    // ingredient, so that the order is not held up by empty fridges.
    RunUntil([&] {
        for (const std::string& ingredient : Restaurant().Fridges().GetAllIngredientResourcesIds()) {
            double added = 0;
            Restaurant().Fridges().TryAddIngredient(ingredient, 100, added);
        }
        return takeaway.State() != TakeawayOrdersState::InProgress;
    });
    // Each also matches an empty list, so without this check the test would pass if the cook had
    // never started on the order.
    ASSERT_FALSE(shown.empty());
    EXPECT_THAT(shown, testing::Each(std::array{true, false, false}));
}

TEST_F(OnSceneWidgetsTest, AChangeLabelStaysOnItsPointAtAnyZoomAndGoesAfterThreeSeconds) {
    const Vector3 point(2, 1, 3);
    Get<GameScreensController>().ScreenOnSceneWidgets()->ShowCurrencyChange({"Soft", 1500}, point, {});
    // A handle and not a plain pointer, because the test ends by asking whether the label is gone,
    // which a pointer could not tell.
    const auto label = Core::UseHandle(*Scenes::FindOfType<Ui::WidgetCurrencyChangeEffectOnScene>());
    EXPECT_EQ(TextOf(*label, "LabelValue"), "+1.5 K");

    std::vector<float> scales;
    // The camera looks at (4, 0, 0) with size 8 and then at (8, 0, 0) with size 16. The point
    // therefore moves on the screen as well as changing its zoom, and the label has to follow
    // both.
    for (const float size : {8.0f, 16.0f}) {
        LookAt({size / 2, 0, 0}, size);
        EXPECT_LT(glm::distance(Vector2(label->GetTransform().Position()), OnScreen(point)), 0.1f);
        scales.push_back(label->GetTransform().LocalScale().x);
    }
    // Twice the view size has to halve the label's scale, so the first scale divided by the second
    // gives 2.
    EXPECT_NEAR(scales[0] / scales[1], 2, 0.01f);
    // The two camera moves have already used four frames of the label's life, and 2.8 seconds
    // leaves room for them below three. The next 0.3 seconds bring the waiting to 3.1, past the
    // end.
    _engine.Wait(2.8);
    EXPECT_TRUE(label);
    _engine.Wait(0.3);
    EXPECT_FALSE(label);
}

TEST_F(OnSceneWidgetsTest, TheWarehousesBadgeListsWhatRunsShort) {
    OpenSupplyChain();
    HireCooks(1);
    auto& warehouse = Get<WarehouseLogicManager>();
    const auto ids = warehouse.GetAllAvailableIngredientResources();
    const Component& badge = *Scenes::FindOfType<Ui::WidgetWarehouseOnScene>();
    // The counter holds how many ingredients are still unstocked: with three ids it goes 2, 1, 0.
    // The badge may list fewer rows than that, but not more, so at the end it has none and its
    // container must hide.
    for (std::size_t left = ids.size(); const std::string& id : ids) {
        double added = 0;
        warehouse.TryAddIngredient(id, 1e6, added);
        --left;
        EXPECT_LE(Scenes::FindAllOfType<Ui::WidgetProblemIngredientResource>().size(), left);
    }
    EXPECT_FALSE(Shows(badge, "ContainerProblemIngredientResources"));

    FeaturesData::DynamicIngredientsContainerSingleData sack;
    DynamicIngredientsContainerSingleLogic cargo(sack, UnlimitedCapacity);
    // The amount asked for is above the 1e6 offered earlier, and the cargo is made with unlimited
    // capacity so that its size does not cap the withdrawal. Exactly this one ingredient must then
    // be listed.
    warehouse.TryWithdrawIngredient(ids.front(), 1e9, cargo);
    EXPECT_EQ(Scenes::FindAllOfType<Ui::WidgetProblemIngredientResource>().size(), 1);
}

TEST_F(OnSceneWidgetsTest, ATapOnAFigureOrAFridgeOpensItsTab) {
    using Sheet = Ui::DialogWarehouseAndTransport;
    const auto& vehicles = Get<TransportViewController>();
    EXPECT_EQ(Tap<Sheet>(Get<People>().CarrierViews().at(0)->GetTransform())->CurrentState(), Sheet::State::Carriers);
    EXPECT_EQ(Tap<Sheet>(vehicles.TruckViews().at(0)->GetTransform())->CurrentState(), Sheet::State::Trucks);
    // The unlock has to come before the tap, since at(0) needs a ship's view to be there.
    Get<TransportsLogicManager>().CheatUnlockNextTransport(Definitions::TransportType::Ship);
    EXPECT_EQ(Tap<Sheet>(vehicles.ShipViews().at(0)->GetTransform())->CurrentState(), Sheet::State::Boats);
    EXPECT_EQ(Tap<Ui::DialogRestaurant>(*Layout().PivotCameraTargetFridges())->CurrentState(),
              Ui::DialogRestaurantState::Fridges);

    // The shrimp opens no dialog, so the handle must be empty. A click that missed would give the
    // same result, which is why the animator is checked too: its state shows that the tap arrived.
    const Object& shrimp = *Scene().RestaurantView().GetObject().Find("Shrimp");
    EXPECT_FALSE(Tap<Ui::DialogBase>(shrimp.GetTransform()));
    _engine.Step();
    EXPECT_TRUE(shrimp.GetComponent<Animator>().CurrentState().starts_with("Tap"));
}

} // namespace
} // namespace Game::FeaturesView
