/*
 * Tells by member name which price fields apply to an offer's price type; Free and Ad keep none of
 * them.
 */
#include "definitions/offers_defs.h"

namespace Definitions {

bool OfferDef::ShouldSerialize(std::string_view member) const {
    if (member == "CurrencyPrice") {
        return PriceType == OfferPriceType::Currency;
    }
    if (member == "ProductId" || member == "IsWithDiscount") {
        return PriceType == OfferPriceType::InAppPurchase;
    }
    if (member == "WithoutDiscountProductId") {
        return PriceType == OfferPriceType::InAppPurchase && IsWithDiscount;
    }
    // Names not listed above are kept.
    return true;
}

} // namespace Definitions
