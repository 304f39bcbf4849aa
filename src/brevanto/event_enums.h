#pragma once

#include <boost/describe/enum.hpp>

namespace Brevanto {

BOOST_DEFINE_ENUM_CLASS(EventPlacementType, Main, LimitedTimeEvent)
BOOST_DEFINE_ENUM_CLASS(OfferStatus, Show, Click, Purch)
BOOST_DEFINE_ENUM_CLASS(QuestProgress, Available, Start, Complete, Finish)
BOOST_DEFINE_ENUM_CLASS(QuestType, Main, Daily, LimitedTimeEvent)

} // namespace Brevanto
