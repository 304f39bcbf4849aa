#pragma once

#include <boost/describe/enum.hpp>

namespace AppSystems {

/// Why an ad was not watched to its end.
BOOST_DEFINE_ENUM_CLASS(AdsFailedAction, NotInited, Load, Display, Canceled)

} // namespace AppSystems
