/*
 * Refreshes a set of labels each frame with calculated income and bottleneck values. Building the
 * view resolves the two logic managers and then registers a coroutine, which reads them, writes
 * the labels and waits for the next frame. Each bottleneck label is also tinted by looking its
 * value up in a colour gradient.
 */
#include "debug/dialogs/dialog_debug_income.h"

#include "engine/ui/label.h"
#include "logic/income/income_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "ui/framework/view_support.h"

namespace RuntimeDebug {
namespace {

// Blends the two neighbouring colours of an evenly spaced gradient. With three colours and a share
// of 0.75 the place is 1.5, so the result is halfway between the second and the third.
Engine::Color Evaluate(const std::vector<Engine::Color>& gradient, float share) {
    // Shares outside 0 to 1 are clamped. A NaN fails the comparison and counts as 0.
    const float place = (share > 0 ? std::min(share, 1.0f) : 0) * static_cast<float>(gradient.size() - 1);
    // A share of 1 lands on the last colour, which has no successor. Stepping back one keeps the
    // pair in range, and the blend factor becomes 1, which still gives the last colour.
    const std::size_t before = std::min(static_cast<std::size_t>(place), gradient.size() - 2);
    const Engine::Vector4 mixed = glm::mix(gradient.at(before).ToVector(), gradient.at(before + 1).ToVector(),
                                           place - static_cast<float>(before));
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

} // namespace

NERILO_REGISTER_COMPONENT(DialogDebugIncome)

void DialogDebugIncome::BuildView() {
    // Must come before the coroutine is registered, since its first pass already uses both
    // managers.
    Core::DependencyScope::Game().Inject(_income, _restaurant);
    _processAggregator->RegisterCoroutine(RefreshEveryFrame());
}

Engine::Routine DialogDebugIncome::RefreshEveryFrame() {
    while (true) {
        const auto& orders = _restaurant->Orders();
        _labelCalculatedIncome3Min->SetText(
            fmt::format("3 MIN Calculated income: {:.2f}", orders.CalculatedAverageIncomePerMinute3Min()));
        _labelCalculatedIncome1Min->SetText(
            fmt::format("1 MIN Calculated income: {:.2f}", orders.CalculatedAverageIncomePerMinute1Min()));
        ShowBottleneck(*_labelVisitorsBottleneck, "Visitors", _income->VisitorsBottleneckMultiplier());
        ShowBottleneck(*_labelFridgesBottleneck, "Fridges", _income->FridgesBottleneck());
        ShowBottleneck(*_labelCarriersBottleneck, "Carriers", _income->CarriersBottleneckMultiplier());
        ShowBottleneck(*_labelTransportBottleneck, "Transport", _income->TransportBottleneckMultiplier());
        ShowBottleneck(*_labelProductionPointsBottleneck, "Production points",
                       _income->ProductionPointsBottleneckMultiplier());
        // The loop has no exit, so this is the one point where it hands control back.
        co_yield Engine::NextFrame;
    }
}

// The text shows the value as it is, while the colour is clamped: 1.3 reads "1.30" in the
// gradient's last colour.
void DialogDebugIncome::ShowBottleneck(Engine::Label& label, std::string_view name, double value) const {
    label.SetText(fmt::format("{}: {:.2f}", name, value));
    label.SetColor(Evaluate(_colorGradient, static_cast<float>(value)));
}

} // namespace RuntimeDebug
