#pragma once

#include "brevanto/events/event_data.h"

/// The older forms of some fields, for a record that is passed in. Every other field is as `EventData` builds it.
namespace Brevanto::EventDataCollector {

/// Without the platform.
void DefaultParams(EventData& data);
/// Tells the confirmation window apart, and knows no click.
void AdAction(EventData& data, EventAdAction adAction);
/// As numbers, not texts.
void CurrencyChangeAmount(EventData& data, EventCurrencyType type, const std::string& name, int value, int total);
void PurchaseData(EventData& data, const PurchaseDetails& purchase);

} // namespace Brevanto::EventDataCollector
