#pragma once

#include "playtest/autoplay/station.h"

#include <map>

namespace Playtest {

/// Finds the narrow links as a player does: by seeing cooks wait at the fridge, and looking where the goods are stuck.
class KitchenWatch {
public:
    /// Once a second.
    void Look();

    /// The share of the cooks' time, over about the last half minute, that was lost for want of this station.
    double TimeLostTo(const Station& station) const;
    /// The link that loses the most time; the cooks themselves while they hardly wait.
    Link NarrowestLink() const;

private:
    std::map<Station, double> _timeLost;
};

} // namespace Playtest
