/*
 * Turns a list of points into corners on the navigation surface and places the actor on a
 * Catmull-Rom curve through them. `SetNewPath` has to come before any positioning, as it stores
 * the corners, the length of each segment and their sum. The positioning calls turn a share of
 * that sum into a distance, find the segment it falls on and evaluate the curve there. Lengths are
 * measured along straight segments, not along the curve, so even progress gives only a roughly
 * even pace.
 */
#include "view/movers/managed_nav_mesh_mover.h"

#include "engine/base/time.h"
#include "engine/scene/transform.h"
#include "services/math/catmull_rom_helper.h"

namespace Game::FeaturesView {

using namespace Engine;

namespace {

constexpr float CatmullRomAlpha = 0.5f;
constexpr float PositionLerpSpeed = 20;
/// Both per second and per unit of the actor's speed: degrees, and the share that is blended.
constexpr float RotationAngleSpeedMultiplier = 150;
constexpr float RotationLerpSpeedMultiplier = 3;
/// The stretch of the curve over which the facing is measured.
constexpr float FacingDistance = 0.2f;

// A quaternion and its negative are the same rotation, so the sign is flipped where that gives the
// shorter way round. The clamp stops a long frame from overshooting: at speed 5 and 0.1 seconds
// the vehicle's share comes to 1.5 and is cut to 1.
Quaternion Blend(const Quaternion& from, const Quaternion& to, float share) {
    const Quaternion nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(glm::lerp(from, nearer, Clamp01(share)));
}

} // namespace

void ManagedNavMeshMover::SetNewPath(const std::vector<Vector3>& pathPoints, int additionalPointsCount) {
    std::vector<Vector3> corners;
    for (std::size_t index = 1; index < pathPoints.size(); ++index) {
        auto leg = NavMeshSurface::CalculatePath(pathPoints[index - 1], pathPoints[index], _navMeshQueryFilter);
        if (leg.empty()) {
            leg = {pathPoints[index - 1], pathPoints[index]};
        }
        // A leg begins where the one before it ended.
        corners.insert(corners.end(), leg.begin() + (corners.empty() ? 0 : 1), leg.end());
    }
    // A single point makes no legs and becomes the whole path by itself. An empty list throws at
    // the `at(0)` of the inner method.
    SetNewPathInner(corners.empty() ? pathPoints : corners, additionalPointsCount);
}

void ManagedNavMeshMover::SetNewPath(Vector3 source, Vector3 target, int additionalPointsCount) {
    SetNewPath(std::vector{source, target}, additionalPointsCount);
}

void ManagedNavMeshMover::SetNewPathInner(const std::vector<Vector3>& points, int additionalPointsCount) {
    // With 1 extra point, a segment from 0 to 10 gets corners at 5 and 10. A negative count acts
    // as 0.
    const int steps = std::max(additionalPointsCount, 0) + 1;
    // The first point has no segment before it, so there is one more corner than there are
    // lengths, and a segment's end corner has the segment's index plus one.
    _currentPath = {points.at(0)};
    _pathSegmentLengths.clear();
    _pathLength = 0;
    for (std::size_t index = 1; index < points.size(); ++index) {
        for (int step = 1; step <= steps; ++step) {
            const Vector3 corner = Lerp(points[index - 1], points[index], static_cast<float>(step) / steps);
            _pathSegmentLengths.push_back(glm::distance(_currentPath.back(), corner));
            _pathLength += _pathSegmentLengths.back();
            _currentPath.push_back(corner);
        }
    }
}

void ManagedNavMeshMover::SetPosition01(float position01, float speed) {
    const float distance = _pathLength * position01;
    const float seconds = Time::DeltaTime();
    Transform& actor = *_targetTransform;
    // At 0.01 seconds a frame the actor covers a fifth of the gap to its place on the curve, so it
    // trails a little behind the logic's progress.
    actor.SetPosition(Lerp(actor.Position(), GetCatmullRomPosition(distance), seconds * PositionLerpSpeed));

    const Quaternion facing = GetCatmullRomRotation(distance);
    actor.SetRotation(_useLerp
                          ? Blend(actor.Rotation(), facing, seconds * speed * RotationLerpSpeedMultiplier)
                          : RotateTowards(actor.Rotation(), facing, seconds * speed * RotationAngleSpeedMultiplier));
}

void ManagedNavMeshMover::SetPosition01Immediate(float position01) {
    const float distance = _pathLength * position01;
    _targetTransform->SetPosition(GetCatmullRomPosition(distance));
    _targetTransform->SetRotation(GetCatmullRomRotation(distance));
}

// With segments of 2 and 3, a distance of 3.5 passes the first and gives corner 2 with a share of
// (3.5 - 2) / 3 = 0.5. Segments without length are passed over, which avoids a division by zero. A
// distance at or beyond the end gives the last corner with a share of 1.
ManagedNavMeshMover::PathCorner ManagedNavMeshMover::GetPathCorner(float distance) const {
    float passed = 0;
    for (int index = 0; const float length : _pathSegmentLengths) {
        ++index;
        if (length > 0 && distance < passed + length) {
            return {index, (distance - passed) / length};
        }
        passed += length;
    }
    return {static_cast<int>(_pathSegmentLengths.size()), 1};
}

Vector3 ManagedNavMeshMover::GetCatmullRomPosition(float distance) const {
    const auto [index, share] = GetPathCorner(distance);
    const int last = static_cast<int>(_pathSegmentLengths.size());
    // The curve runs from corner `index - 1` to corner `index` and needs one more on either side.
    // At the ends of the path the clamp repeats the end corner.
    const auto corner = [&](int offset) { return _currentPath.at(std::clamp(index + offset, 0, last)); };
    return AppSystems::CatmullRomHelper::GetCatmullRomPosition(corner(-2), corner(-1), corner(0), corner(1), share,
                                                               CatmullRomAlpha);
}

Quaternion ManagedNavMeshMover::GetCatmullRomRotation(float distance) const {
    // Close to the start the measured stretch is pushed forward to run from 0 to 0.2, so it never
    // begins before the path does.
    const float front = std::max(distance, FacingDistance);
    const Vector3 heading = GetCatmullRomPosition(front) - GetCatmullRomPosition(front - FacingDistance);
    // Height is dropped so that the actor stays upright on a slope. Where no level direction
    // remains, it keeps the rotation it has.
    const Vector3 level = Normalized(heading * Vector3(1, 0, 1));
    return level == Vector3(0) ? _targetTransform->Rotation() : LookRotation(level);
}

} // namespace Game::FeaturesView
