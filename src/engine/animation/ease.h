#pragma once

#include <boost/describe.hpp>

namespace Engine {

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                        InOutCubic, InBack, OutBack)

/// The eased value of a share from 0 to 1.
float Evaluate(Ease ease, float share);

} // namespace Engine
