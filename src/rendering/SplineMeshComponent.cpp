/*
 * Answers where a spline is, how it is turned and which way it runs at a given distance. GetPoint
 * and GetTangent both have Locate turn the distance into a pair of nodes and a fraction t, then
 * evaluate the same quadratic curve. Placements are read from the transforms on each call, but the
 * stored lengths are not measured again when a node moves.
 */
#include "rendering/SplineMeshComponent.h"

#include <cmath>

#include "platform/core/CloneMap.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace Tessel {
namespace {

platform::Vec3 PositionOf(const platform::Transform* placement) {
    return placement != nullptr ? placement->Position() : platform::Vec3(0);
}

platform::Quat RotationOf(const platform::Transform* placement) {
    return placement != nullptr ? placement->Rotation() : SplineMeshComponent::identityRot;
}

platform::Quat Nlerp(platform::Quat a, const platform::Quat& b, float t) {
    // The shorter way round: q and -q are the same rotation.
    if (glm::dot(a, b) < 0) a = -a;
    // A blend of two unit quaternions is shorter than one, so it is scaled back to a rotation.
    return glm::normalize(a * (1 - t) + b * t);
}

}  // namespace

// Needs at least one node, as last would wrap around otherwise; both callers return early on an
// empty list.
SplineMeshComponent::SegmentPoint SplineMeshComponent::Locate(float distance) const {
    const std::size_t last = nodes.size() - 1;
    std::size_t i = 0;
    if (isLoop) {
        float lap = 0;
        for (const SplineNode& node : nodes) lap += node.distanceToNextNode;
        // Without any length to walk a looped path has only its start (and the walk would never end).
        distance = lap > 0 && totalDistance > 0 ? std::fmod(distance, totalDistance) : 0;
        while (distance - nodes[i].distanceToNextNode > 0) {
            distance -= nodes[i].distanceToNextNode;
            // Wraps because totalDistance is a separate field and may exceed the sum of the
            // lengths.
            i = i == last ? 0 : i + 1;
        }
    } else if (distance >= totalDistance) {
        // The distance is not reduced here, so t becomes the full distance over the last node's
        // own length.
        i = last;
    } else {
        // With lengths 4 and 6, distance 7 leaves 3 on the second segment, t = 0.5. Distance 4
        // stays on the first with t = 1, since the comparison is strict.
        while (distance - nodes[i].distanceToNextNode > 0) {
            distance -= nodes[i].distanceToNextNode;
            if (i == last) break;
            ++i;
        }
    }
    SegmentPoint point;
    point.from = i;
    // On an open path the last node is paired with itself, which keeps the index in range.
    point.to = isLoop ? (i == last ? 0 : i + 1) : std::min(i + 1, last);
    const float length = nodes[i].distanceToNextNode;
    point.t = length > 0 ? distance / length : 0;
    return point;
}

NodePoint SplineMeshComponent::GetPoint(float distance, const platform::Vec3& offset) const {
    if (nodes.empty()) return {offset, identityRot};
    const SegmentPoint at = Locate(distance);
    const SplineNode& from = nodes[at.from];
    const SplineNode& to = nodes[at.to];
    const float t = at.t;
    // The weights below sum to 1, so adding the offset to all three points shifts the result by
    // exactly that offset. It is not turned with the path.
    const platform::Vec3 p0 = PositionOf(from.nodeTransform) + offset;
    const platform::Vec3 c = PositionOf(from.controlPoint) + offset;
    const platform::Vec3 p1 = PositionOf(to.nodeTransform) + offset;
    NodePoint point;
    point.position = (1 - t) * (1 - t) * p0 + 2 * t * (1 - t) * c + t * t * p1;
    point.rotation = Nlerp(RotationOf(from.nodeTransform), RotationOf(to.nodeTransform), t);
    return point;
}

platform::Vec3 SplineMeshComponent::GetTangent(float distance) const {
    if (nodes.empty()) return platform::Vec3(0);
    const SegmentPoint at = Locate(distance);
    const platform::Vec3 p0 = PositionOf(nodes[at.from].nodeTransform);
    const platform::Vec3 c = PositionOf(nodes[at.from].controlPoint);
    const platform::Vec3 p1 = PositionOf(nodes[at.to].nodeTransform);
    // The derivative of the curve in GetPoint. It vanishes where the points coincide, and callers
    // then get a zero vector instead of a direction.
    const platform::Vec3 derivative = 2 * (1 - at.t) * (c - p0) + 2 * at.t * (p1 - c);
    const float length = glm::length(derivative);
    return length > 0 ? derivative / length : platform::Vec3(0);
}

// A copied component still holds the source's pointers until they pass through the map; a new
// pointer member has to be added here too.
void SplineMeshComponent::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(meshRenderer);
    for (SplineNode& node : nodes) {
        map.RemapInPlace(node.nodeTransform);
        map.RemapInPlace(node.controlPoint);
    }
}

}  // namespace Tessel
