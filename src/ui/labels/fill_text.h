#pragma once

#include "services/formatting/scientific_notation.h"

namespace Ui {

/// "12/1.5 K"
inline std::string FillText(double amount, double full) {
    using AppSystems::ScientificNotation::ShowPossession;
    return ShowPossession(amount) + "/" + ShowPossession(full);
}

/// The share of the bar that goes with that text. With nothing to reach, it is full.
inline float FillShare(double amount, double full) {
    return amount < full ? static_cast<float>(amount / full) : 1;
}

} // namespace Ui
