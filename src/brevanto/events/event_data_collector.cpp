/*
 * Fills a record passed in by reference with the builders of `EventData`, then uses `Set` for the
 * few fields whose form differs here.
 */
#include "brevanto/events/event_data_collector.h"

namespace Brevanto::EventDataCollector {

void DefaultParams(EventData& data) {
    data.GeneratedAt().BrevantoId().SessionId().AttributionId().BundleId().LevelNumber();
}

void AdAction(EventData& data, EventAdAction adAction) {
    // Checked before anything is written, so the record is unchanged when this throws.
    if (adAction == EventAdAction::Click) {
        throw std::out_of_range("adAction");
    }
    data.AdAction(adAction);
    if (adAction == EventAdAction::ConfirmationWindow) {
        data.Set("status", "confirmation_window");
    }
}

void CurrencyChangeAmount(EventData& data, EventCurrencyType type, const std::string& name, int value, int total) {
    data.CurrencyChangeAmount({type, name, value, total}).Set("currency_value", value).Set("currency_total", total);
}

void PurchaseData(EventData& data, const PurchaseDetails& purchase) {
    data.PurchaseData(purchase, "googleplay_order_id");
}

} // namespace Brevanto::EventDataCollector
