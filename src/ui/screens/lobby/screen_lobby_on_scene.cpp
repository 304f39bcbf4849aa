/*
 * Creates the widgets that belong to things in the game world. CreateOnSceneWidgets goes once over
 * the views that already exist, and the methods it calls for cooks, visitors, carriers and
 * transports are also event handlers, so later views take the same path. For carriers and
 * transports the view supplies the transform and the logic manager the container, matched by
 * index.
 */
#include "engine/ui/canvas.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/transport/transports_logic_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_support.h"
#include "ui/on_scene/widget_cook_on_scene.h"
#include "ui/on_scene/widget_production_point_on_scene.h"
#include "ui/on_scene/widget_transporting_ingredients_single_container.h"
#include "ui/on_scene/widget_visitor_on_scene.h"
#include "ui/on_scene/widget_warehouse_on_scene.h"
#include "ui/screens/lobby/screen_lobby.h"
#include "view/production/production_points_view_controller.h"
#include "view/restaurant/restaurant_view_controller.h"
#include "view/transport/transport_view_controller.h"

// The part of the lobby that gives each island and figure of the world its floating widget.
namespace Ui {

using Definitions::TransportType;
using namespace Game::FeaturesView;

namespace {

const TransportViewController::Views& ViewsOf(const TransportViewController& views, TransportType transportType) {
    // There is no default case: a value other than these two leaves the switch and reaches the
    // throw, so the function cannot end without a reference to return.
    switch (transportType) {
    case TransportType::Truck:
        return views.TruckViews();
    case TransportType::Ship:
        return views.ShipViews();
    }
    throw Engine::ArgumentException("transportType {} is out of range", static_cast<int>(transportType));
}

} // namespace

void ScreenLobby::CreateOnSceneWidgets() {
    const auto& points = Core::DependencyScope::Game().Resolve<ProductionPointsViewController>();
    // Only points that have a view at this moment get a widget, as no event adds more later.
    for (const auto& [id, view] : points.ProductionPointViews()) {
        _widgetsProductionPoints[id] =
            _viewBuilder->CreateProductionPointOnScene(this, *_containerOnSceneWidgets, view->GetTransform(), id);
    }
    for (const auto& [index, view] : _restaurantViews->CookViews()) {
        CreateWidgetCook(index);
    }
    for (const auto& [index, view] : _restaurantViews->VisitorViews()) {
        CreateWidgetVisitor(index);
    }
    for (const auto& [index, view] : _restaurantViews->CarrierViews()) {
        CreateCarrierTransportingWidget(index);
    }
    // The types are listed by hand, so a new one needs an entry here as well as a case in ViewsOf.
    for (const TransportType type : {TransportType::Truck, TransportType::Ship}) {
        for (const auto& [index, view] : ViewsOf(*_transportViews, type)) {
            CreateTransportTransportingWidget(type, index);
        }
    }
    _viewBuilder->CreateWarehouseOnScene(this, EffectsPivot());
}

void ScreenLobby::CreateWidgetCook(int cookIndex) {
    _viewBuilder->CreateCookOnScene(this, EffectsPivot(), cookIndex);
}

void ScreenLobby::CreateWidgetVisitor(int visitorIndex) {
    _widgetVisitors[visitorIndex] = _viewBuilder->CreateVisitorOnScene(this, EffectsPivot(), visitorIndex);
}

void ScreenLobby::RemoveWidgetVisitor(int visitorIndex) {
    // The view is removed while the map still holds its handle; erasing first would lose it. An
    // index without a widget makes at throw std::out_of_range.
    RemoveInnerView(_widgetVisitors.at(visitorIndex));
    _widgetVisitors.erase(visitorIndex);
}

void ScreenLobby::CreateCarrierTransportingWidget(int carrierIndex) {
    // The view must already be listed in CarrierViews when the creation event arrives, because at
    // looks it up there.
    _viewBuilder->CreateTransportingIngredientsCarrier(
        this, EffectsPivot(), _restaurantViews->CarrierViews().at(carrierIndex)->GetTransform(),
        _restaurant->Carriers().GetCarrierLogic(carrierIndex).DynamicContainerSingleLogic());
}

void ScreenLobby::CreateTransportTransportingWidget(TransportType transportType, int index) {
    _viewBuilder->CreateTransportingIngredientsTransport(
        this, EffectsPivot(), ViewsOf(*_transportViews, transportType).at(index)->GetTransform(),
        _transports->GetTransportLogic(transportType, index).DynamicContainerSingleLogic());
}

Engine::Transform& ScreenLobby::EffectsPivot() const {
    // Relies on _uiManager, so it can be called only after BuildView has injected it.
    return _uiManager->EffectsCanvas().GetTransform();
}

} // namespace Ui
