#pragma once

#include "definitions/common_defs.h"

#include <string_view>

namespace Definitions {

/// For table editors: the range to offer for a zoom value.
struct CameraZoomRange {
    static constexpr float GetCameraMinSize() { return 0; }
    static constexpr float GetCameraMaxSize() { return 100; }
};

/// A scripted camera move: wait, zoom, then follow a fixed position or a tutorial target.
struct CameraZoomAndFollowProcessDef : CameraZoomRange {
    bool ShouldSerialize(std::string_view member) const { return member != (UsePosition ? "TargetId" : "Position"); }

    float StartDelay = 0;
    std::string TargetId;
    bool UsePosition = false;
    Vector3Def Position;
    float ZoomValue = 0;
    float ZoomTime = 0;
    float FollowTime = 0;
    /// Otherwise a touch ends the following.
    bool PreventInterruption = false;
};
BOOST_DESCRIBE_STRUCT(CameraZoomAndFollowProcessDef, (),
                      (StartDelay, TargetId, UsePosition, Position, ZoomValue, ZoomTime, FollowTime,
                       PreventInterruption))

} // namespace Definitions
