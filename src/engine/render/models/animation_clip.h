#pragma once

#include "engine/base/math.h"

#include <string>
#include <vector>

namespace Engine {

/// A model node's place within its parent.
struct NodePose {
    Vector3 Position{0};
    Quaternion Rotation = NoRotation;
    Vector3 Scale{1};
};

/// One for each node of a model.
using Pose = std::vector<NodePose>;

/// Moves `pose` a share of the way to `other`.
void BlendPose(Pose& pose, const Pose& other, float share);

/// The keys of one property of one node.
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale };

    int Node = 0;
    Property Target = Property::Position;
    /// Each value holds until the next key, with nothing in between.
    bool Stepped = false;
    /// Rising; at least one, and as many as `Values`.
    std::vector<float> Times;
    std::vector<Vector4> Values;
};

/// A named movement of a model's nodes.
struct AnimationClip {
    /// Overwrites the properties that the clip animates.
    void Sample(float seconds, Pose& pose) const;

    std::string Name;
    float Length = 0;
    std::vector<AnimationTrack> Tracks;
};

} // namespace Engine
