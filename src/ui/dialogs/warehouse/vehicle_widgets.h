/*
 * Declares the rows in layers over `WidgetWorker`. `WidgetVehicle` turns a level into a capacity
 * and a speed preview and leaves the numbers to its subclasses. `WidgetCarrier` and
 * `WidgetTransport` answer from their logic managers, and the truck and ship rows only choose
 * which fleet to build from.
 */
#pragma once

#include "ui/dialogs/stations/widget_worker.h"

namespace Definitions {
// Enough to hold `_type` by value: a scoped enum declared without a base has `int` underneath. The
// definition must not name a different one.
enum class TransportType;
}
namespace Game::FeaturesLogic {
class CarrierLogic;
class CarriersLogic;
class TransportLogic;
class TransportsLogicManager;
} // namespace Game::FeaturesLogic

namespace Ui {

class ValuePreview;

/// The row of something that moves ingredients, with its load and its speed.
class WidgetVehicle : public WidgetWorker {
private:
    // Must answer for levels other than the current one, since `ShowValues` also asks for `level +
    // 1`.
    virtual double CapacityAt(int level) const = 0;
    virtual float SpeedAt(int level) const = 0;
    void ShowValues(int level, bool isMaxLevel) override;

    Engine::Handle<ValuePreview> _capacity;
    Engine::Handle<ValuePreview> _speed;

    NERILO_FIELDS(WidgetVehicle, WidgetWorker, _capacity, _speed)
};

/// A carrier's row.
class WidgetCarrier final : public WidgetVehicle {
public:
    void BuildView(int carrierIndex);

private:
    WorkerStatus Status() const override;
    std::optional<std::string> LockReason() const override;
    double CapacityAt(int level) const override;
    float SpeedAt(int level) const override;
    bool TryUnlock() override;
    bool TryUpgradeLevel() override;
    Game::FeaturesLogic::CarrierLogic& Carrier() const;

    // Borrowed from the game scope, and null until `BuildView`, so no override may run before
    // that.
    Game::FeaturesLogic::CarriersLogic* _carriersLogic = nullptr;
    int _carrierIndex = 0;

    NERILO_FIELDS(WidgetCarrier, WidgetVehicle)
};

/// The row of a vehicle of either fleet.
class WidgetTransport : public WidgetVehicle {
protected:
    void BuildTransport(Definitions::TransportType type, int index, const char* nameKey, const char* kind);

private:
    WorkerStatus Status() const override;
    std::optional<std::string> LockReason() const override;
    double CapacityAt(int level) const override;
    float SpeedAt(int level) const override;
    bool TryUnlock() override;
    bool TryUpgradeLevel() override;
    Game::FeaturesLogic::TransportLogic& Transport() const;

    Game::FeaturesLogic::TransportsLogicManager* _transportsLogic = nullptr;
    // Holds the zero value only until `BuildTransport` sets the real fleet.
    Definitions::TransportType _type{};
    int _index = 0;

    NERILO_FIELDS(WidgetTransport, WidgetVehicle)
};

/// A truck's row.
class WidgetTruck final : public WidgetTransport {
public:
    void BuildView(int truckIndex);

private:
    NERILO_FIELDS(WidgetTruck, WidgetTransport)
};

/// A ship's row. The tutorial points at the first one.
class WidgetShip final : public WidgetTransport {
public:
    void BuildView(int shipIndex);

private:
    NERILO_FIELDS(WidgetShip, WidgetTransport)
};

} // namespace Ui
