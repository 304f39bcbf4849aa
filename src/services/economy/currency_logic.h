#pragma once

#include "core/events/game_event.h"

#include <string>

namespace AppSystems {

/// As much of the wallet as a price button needs.
class ICurrencyLogic {
public:
    virtual ~ICurrencyLogic() = default;

    virtual bool HaveEnough(const std::string& currencyId, double price) const = 0;

    /// The currency and its new balance.
    Core::GameEvent<const std::string&, double> OnCurrencyChanged;
};

} // namespace AppSystems
