/*
 * Draws the rows of carriers, trucks and ships and passes their purchases on to the game logic. A
 * row keeps only a manager and an index, and looks its logic object up again on each call, so it
 * holds no copy of a level that could go stale. Building stores these first, then builds the base
 * row, then subscribes `RefreshView` to unlocks and level-ups. Trucks and ships share one
 * implementation and differ by transport type, label and analytics kind.
 */
#include "ui/dialogs/warehouse/vehicle_widgets.h"

#include "definitions/constants_defs.h"
#include "generated/labels_map.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "logic/transport/transports_logic_manager.h"
#include "services/analytics/analytics_constants.h"
#include "services/formatting/scientific_notation.h"
#include "ui/dialogs/stations/value_preview.h"
#include "ui/framework/view_support.h"
#include "ui/labels/labels_helper.h"

namespace Ui {

using namespace Game::FeaturesLogic;
using AppSystems::ScientificNotation::ShowPossession;
using Definitions::TransportType;
using Generated::LabelsMap;

NERILO_REGISTER_COMPONENT(WidgetCarrier)
NERILO_REGISTER_COMPONENT(WidgetTruck)
NERILO_REGISTER_COMPONENT(WidgetShip)

void WidgetVehicle::ShowValues(int level, bool isMaxLevel) {
    // At the last level the preview gets no next value, and the logic is not asked for a level
    // that does not exist. At level 3 of 5 it gets the capacity of level 3 and, as the next one,
    // that of level 4.
    _capacity->Show(
        Localization->GetLabelFormat(LabelsMap::WidgetCarrier_CapacityFormat, ShowPossession(CapacityAt(level))),
        isMaxLevel ? std::nullopt : std::optional(ShowPossession(CapacityAt(level + 1))));
    // Speed skips the shortening that capacity goes through: a next speed of 1.5 is shown as
    // "1.5".
    _speed->Show(Localization->GetLabelFormat(LabelsMap::WidgetCarrier_MoveSpeedFormat, SpeedAt(level)),
                 isMaxLevel ? std::nullopt : std::optional(fmt::to_string(SpeedAt(level + 1))));
}

void WidgetCarrier::BuildView(int carrierIndex) {
    // The overrides go through these two fields, so they are set before `BuildRow` hands control
    // to the base class.
    _carriersLogic = &Core::DependencyScope::Game().Resolve<RestaurantLogicManager>().Carriers();
    _carrierIndex = carrierIndex;
    BuildRow(carrierIndex, LabelsMap::WidgetCarrier_Carrier, AppSystems::LevelProgressConstants::Carrier);
    // This event is shared by all carriers, so the row also refreshes when another one is
    // unlocked, which may change its own lock reason. The level-up event below belongs to this
    // carrier alone.
    _subscribeAggregator->ListenGameEvent(_carriersLogic->OnCarrierUnlocked, this, &WidgetCarrier::RefreshView);
    _subscribeAggregator->ListenGameEvent(Carrier().OnCarrierLevelUp, this, &WidgetCarrier::RefreshView);
}

CarrierLogic& WidgetCarrier::Carrier() const {
    return _carriersLogic->GetCarrierLogic(_carrierIndex);
}

WorkerStatus WidgetCarrier::Status() const {
    return WorkerStatus::Of(Carrier());
}

std::optional<std::string> WidgetCarrier::LockReason() const {
    std::optional<UnlockPreviousCarrierLockReason> reason;
    if (_carriersLogic->CheckIsCarrierAvailableToUnlock(_carrierIndex, &reason)) {
        return std::nullopt;
    }
    // A refusal must come with a reason: `value()` throws `std::bad_optional_access` if the check
    // left it empty.
    return LabelsHelper::GetCarrierLockReasonString(*Localization, reason.value());
}

double WidgetCarrier::CapacityAt(int level) const {
    return Carrier().GetCarrierCapacityForLevel(level);
}

float WidgetCarrier::SpeedAt(int level) const {
    return Carrier().GetCarrierMoveSpeedForLevel(level);
}

// Only reports whether the purchase went through; the redraw comes from the events that
// `BuildView` listens to.
bool WidgetCarrier::TryUnlock() {
    return _carriersLogic->TryUnlockCarrier(_carrierIndex);
}

bool WidgetCarrier::TryUpgradeLevel() {
    return Carrier().TryUpgradeLevel();
}

void WidgetTransport::BuildTransport(TransportType type, int index, const char* nameKey, const char* kind) {
    Core::DependencyScope::Game().Inject(_transportsLogic);
    _type = type;
    _index = index;
    // Type and index must be in place by now, since every override finds its vehicle through them.
    BuildRow(index, nameKey, kind);
    _subscribeAggregator->ListenGameEvent(_transportsLogic->OnTransportUnlocked, this, &WidgetTransport::RefreshView);
    _subscribeAggregator->ListenGameEvent(Transport().OnLevelUp, this, &WidgetTransport::RefreshView);
}

// The index counts within one fleet, so truck 0 and ship 0 are different vehicles and the type is
// needed to tell them apart.
TransportLogic& WidgetTransport::Transport() const {
    return _transportsLogic->GetTransportLogic(_type, _index);
}

WorkerStatus WidgetTransport::Status() const {
    return WorkerStatus::Of(Transport());
}

std::optional<std::string> WidgetTransport::LockReason() const {
    std::optional<UnlockPreviousTransportLockReason> reason;
    if (_transportsLogic->CheckIsTransportAvailableToUnlock(_type, _index, &reason)) {
        return std::nullopt;
    }
    return LabelsHelper::GetTransportLockReasonString(*Localization, reason.value());
}

double WidgetTransport::CapacityAt(int level) const {
    return Transport().GetTransportCapacityForLevel(level);
}

float WidgetTransport::SpeedAt(int level) const {
    return Transport().GetTransportMoveSpeedForLevel(level);
}

bool WidgetTransport::TryUnlock() {
    return _transportsLogic->TryUnlockTransport(_type, _index);
}

bool WidgetTransport::TryUpgradeLevel() {
    return Transport().TryUpgradeLevel();
}

void WidgetTruck::BuildView(int truckIndex) {
    BuildTransport(TransportType::Truck, truckIndex, LabelsMap::WidgetTruck_Truck,
                   AppSystems::LevelProgressConstants::Truck);
}

void WidgetShip::BuildView(int shipIndex) {
    BuildTransport(TransportType::Ship, shipIndex, LabelsMap::WidgetShip_Ship,
                   AppSystems::LevelProgressConstants::Ship);
    // The tutorial element stands for a single button, so ships from index 1 on are not bound.
    if (shipIndex == 0) {
        BindUnlockButtonForTutorial(Definitions::HardTutorialElements::WidgetButtonUnlockFirstShip);
    }
}

} // namespace Ui
