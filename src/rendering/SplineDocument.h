// SplineDocument - a spline path described in JSON, turned into a spline
// object tree for the generator (what kro spline reads).
//
// Layout (every member but "nodes" optional):
//   {
//     "isLoop": false,
//     "splineWidth": 1, "splineHeight": 1, "splineDensity": 0.2,
//     "shape": [[0, 0], [1, 0]],          cross-section keys [time 0..1, height]
//     "nodes": [
//       { "position": [x, y, z],
//         "controlPoint": [x, y, z],      Bezier control of the segment to the next node
//         "rotation": [x, y, z],          Euler degrees
//         "distanceToNextNode": 1.0 },
//       ...
//     ]
//   }
// At least two nodes. Defaults, as the content pipeline measures them: a
// control point halfway to the next node (a straight segment); a segment
// length measured along the curve (64 chords); a rotation looking along the
// path's direction at the node with y up. On an open path the last node
// starts no segment: its control point defaults to its own position and its
// length to the whole path's, so the path's end is the last node itself.
// totalDistance is the sum of the segments (every node's on a looped path,
// all but the last on an open one). Units: world units.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/SceneObject.h"

namespace Tessel {

class SplineDocumentError : public std::runtime_error {
public:
    explicit SplineDocumentError(const std::string& message) : std::runtime_error(message) {}
};

class SplineDocument {
public:
    // Most rings a document may ask for; more would only be a mistake in the numbers.
    static constexpr double MaxRings = 1e6;

    // A detached tree "Spline" holding the SplineMeshComponent, with one child per node placement and
    // control point. Throws SplineDocumentError naming the member at fault.
    [[nodiscard]] static std::unique_ptr<platform::SceneObject> Build(std::string_view jsonText);
};

}  // namespace Tessel
