/*
 * Keeps the ledger as indented JSON in the data folder and turns an order into a receipt text;
 * `Save` spells out by hand the member names that `Load` reads back through the field reader, so a
 * renamed member has to change in both places.
 */
#include "platform/store/store_ledger.h"

#include "engine/assets/field_reader.h"
#include "engine/base/files.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

std::filesystem::path LedgerFile() {
    return Engine::Files::DataFolder() / "store.json";
}

} // namespace

StoreLedger StoreLedger::Load() {
    if (!exists(LedgerFile())) {
        return {};
    }
    return Engine::FieldReader().As<StoreLedger>(
        Engine::DataNode::Parse(Engine::Files::Read(LedgerFile()), LedgerFile()));
}

void StoreLedger::Save() const {
    Json orders = Json::array();
    for (const Order& order : Orders) {
        orders.push_back(
            {{"OrderId", order.OrderId}, {"StoreProductId", order.StoreProductId}, {"Confirmed", order.Confirmed}});
    }
    Engine::Files::WriteAtomically(LedgerFile(), Json{{"OrdersTaken", OrdersTaken}, {"Orders", orders}}.dump(2));
}

std::string WriteReceipt(const StoreLedger::Order& order) {
    const Json purchase{{"orderId", order.OrderId}, {"productId", order.StoreProductId}};
    // Each `dump` makes an inner object into a plain text, so a reader parses three times to reach
    // the order id: the receipt, its "Payload", then "json".
    const Json payload{{"json", purchase.dump()}, {"signature", ""}};
    return Json{{"Store", "Local"}, {"TransactionID", order.OrderId}, {"Payload", payload.dump()}}.dump();
}

} // namespace Platform
