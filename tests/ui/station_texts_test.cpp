/*
 * Checks two short card texts that are built by static functions, without an engine or a widget.
 */
#include "ui/dialogs/managers/widget_manager_card.h"
#include "ui/dialogs/restaurant/widget_cook.h"

#include <gtest/gtest.h>

namespace Ui {
namespace {

// 12.5 goes down to 12 and 37.5 up to 38. Both factors are exact as floats, so these are true
// halves.
TEST(StationTextsTest, ACooksBonusRoundsHalvesToEven) {
    EXPECT_EQ(WidgetCook::DishPriceBonusText(1), "+0%");
    EXPECT_EQ(WidgetCook::DishPriceBonusText(1.125f), "+12%");
    EXPECT_EQ(WidgetCook::DishPriceBonusText(1.375f), "+38%");
}

// Having exactly enough already counts as not short.
TEST(StationTextsTest, AManagersCardsAreRedOnlyWhileShort) {
    EXPECT_EQ(WidgetManagerCard::CardsText(4, 5), "<color=red>4</color>/5");
    EXPECT_EQ(WidgetManagerCard::CardsText(5, 5), "5/5");
}

} // namespace
} // namespace Ui
