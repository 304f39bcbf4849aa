/*
 * Works out a model's pose at a moment of an animation and blends poses together. `Sample` runs
 * over a clip's tracks, each of which writes one property of one node, so the caller supplies a
 * pose that already holds the rest.
 */
#include "engine/render/models/animation_clip.h"

#include <algorithm>

namespace Engine {
namespace {

// Track values hold x, y, z, w, while the quaternion takes w first.
Quaternion ToQuaternion(const Vector4& value) {
    return {value.w, value.x, value.y, value.z};
}

void SampleTrack(const AnimationTrack& track, float seconds, NodePose& pose) {
    // Counts the keys at or before `seconds`. With times 0, 1 and 3 and 2 seconds, it is 2, so
    // keys 1 and 2 are mixed half and half. Before the first key or after the last, `from` and
    // `to` are the same end key.
    const auto after = std::ranges::upper_bound(track.Times, seconds) - track.Times.begin();
    const auto from = std::max<std::ptrdiff_t>(after - 1, 0);
    const auto to = std::min(after, std::ssize(track.Times) - 1);
    const float share = track.Stepped ? 0 : InverseLerp(track.Times[from], track.Times[to], seconds);
    if (track.Target == AnimationTrack::Property::Rotation) {
        pose.Rotation = Lerp(ToQuaternion(track.Values[from]), ToQuaternion(track.Values[to]), share);
    } else {
        Vector3& value = track.Target == AnimationTrack::Property::Position ? pose.Position : pose.Scale;
        value = Lerp(track.Values[from], track.Values[to], share);
    }
}

} // namespace

// `other` needs at least as many nodes as `pose`.
void BlendPose(Pose& pose, const Pose& other, float share) {
    for (std::size_t node = 0; node < pose.size(); ++node) {
        pose[node] = {Lerp(pose[node].Position, other[node].Position, share),
                      Lerp(pose[node].Rotation, other[node].Rotation, share),
                      Lerp(pose[node].Scale, other[node].Scale, share)};
    }
}

void AnimationClip::Sample(float seconds, Pose& pose) const {
    for (const AnimationTrack& track : Tracks) {
        SampleTrack(track, seconds, pose[track.Node]);
    }
}

} // namespace Engine
