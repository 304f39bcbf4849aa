#pragma once

#include <boost/describe/enum.hpp>

namespace Brevanto {

BOOST_DEFINE_ENUM_CLASS(EventPlacementType, Main, LimitedTimeEvent)
BOOST_DEFINE_ENUM_CLASS(EventCurrencyType, Hard, Soft)
BOOST_DEFINE_ENUM_CLASS(EventAdFormat, Banner, Interstitial, Rewarded)
BOOST_DEFINE_ENUM_CLASS(EventAdAction, Show, ConfirmationWindow, Start, Finish, Click)
BOOST_DEFINE_ENUM_CLASS(OfferStatus, Show, Click, Purch)
BOOST_DEFINE_ENUM_CLASS(QuestProgress, Available, Start, Complete, Finish)
BOOST_DEFINE_ENUM_CLASS(QuestType, Main, Daily, LimitedTimeEvent)
BOOST_DEFINE_ENUM_CLASS(FocusReason, FocusIn, FocusOut)
BOOST_DEFINE_ENUM_CLASS(ConfigLoadType, Downloaded, Default, Saved, Reuse, None)
BOOST_DEFINE_ENUM_CLASS(AttributionLoadType, Device, Attribution)

} // namespace Brevanto
