#pragma once

#include "definitions/common_defs.h"

namespace Playtest {

/// The links of the chain from island to table, and the menu at its end.
enum class Link { Islands, IslandStores, Vehicles, Carriers, Fridges, Cooks, Menu };
BOOST_DESCRIBE_ENUM(Link, Islands, IslandStores, Vehicles, Carriers, Fridges, Cooks, Menu)

/// A part of a link that can be too narrow by itself.
struct Station {
    static Station Fleet(Definitions::TransportType type) {
        return {Link::Vehicles, type == Definitions::TransportType::Ship ? "Ships" : "Trucks"};
    }

    auto operator<=>(const Station&) const = default;

    Link Kind{};
    /// The id of the island, of the fridge's resource or of the recipe; the name of the fleet.
    std::string Id = {};
};

} // namespace Playtest
