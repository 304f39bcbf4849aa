#pragma once

#include "engine/assets/fields.h"

#include <string>
#include <vector>

namespace Platform {

/// The stand-in store's books, kept in a file of the data folder.
struct StoreLedger {
    struct Order {
        std::string OrderId;
        std::string StoreProductId;
        bool Confirmed = false;

        NERILO_RECORD(Order, OrderId, StoreProductId, Confirmed)
    };

    /// Empty when there is no file; throws when there is one that cannot be read.
    static StoreLedger Load();
    /// Throws when it cannot.
    void Save() const;

    int OrdersTaken = 0;
    /// Those that wait for their confirmation, and those of lasting products.
    std::vector<Order> Orders;

    NERILO_RECORD(StoreLedger, OrdersTaken, Orders)
};

/// The order's receipt, in the shape that `Product::Receipt` describes.
std::string WriteReceipt(const StoreLedger::Order& order);

} // namespace Platform
