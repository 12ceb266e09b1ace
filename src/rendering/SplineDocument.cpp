/*
 * Parses a JSON spline description, checks it and builds the scene tree that a SplineMeshComponent
 * walks. Build reads the settings first, then ReadNodes collects the nodes with gaps where members
 * were left out, and CompleteNodes fills those gaps. Only then can NodeRotation derive directions,
 * since it needs the control points. Every refusal goes through Fail, which throws with the place
 * of the mistake in front.
 */
#include "rendering/SplineDocument.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/core/Transform.h"
#include "rendering/SplineMeshComponent.h"

namespace Tessel {
namespace {

using Json = nlohmann::json;
using platform::Vec3;

constexpr int kMeasureChords = 64;

[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw SplineDocumentError(where + ": " + problem);
}

float NumberAt(const Json& value, const std::string& where) {
    if (!value.is_number()) Fail(where, "expected a number");
    // Narrowed here, so anything a float cannot hold is refused instead of becoming inf or nan in the mesh.
    const auto number = value.get<double>();
    // Written as a negated <= so that nan, which fails every comparison, is refused as well.
    if (!(std::abs(number) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        Fail(where, "a number beyond the float range");
    }
    return static_cast<float>(number);
}

Vec3 Vec3At(const Json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 3) Fail(where, "expected three numbers [x, y, z]");
    return {NumberAt(value[0], where), NumberAt(value[1], where), NumberAt(value[2], where)};
}

// The contains test has to come first: operator[] on a const Json must not be given a missing key.
// A member that is present but null is not treated as left out; NumberAt refuses it.
float OptionalNumber(const Json& object, const char* key, float fallback) {
    return object.contains(key) ? NumberAt(object[key], key) : fallback;
}

// A node as the document gives it; an empty optional means the member was left out. After
// CompleteNodes controlPoint and distance are set on every node, while rotation may stay empty for
// NodeRotation to derive.
struct NodeInput {
    Vec3 position;
    std::optional<Vec3> controlPoint;
    std::optional<Vec3> rotation;
    std::optional<float> distance;
};

// Quadratic Bezier: t = 0 gives p0 and t = 1 gives p1. Halfway the weights are 0.25, 0.5 and 0.25,
// so the curve is drawn towards c without reaching it.
Vec3 Bezier(const Vec3& p0, const Vec3& c, const Vec3& p1, float t) {
    return (1 - t) * (1 - t) * p0 + 2 * t * (1 - t) * c + t * t * p1;
}

// Adds up straight chords between evenly spaced values of t. Chords cut the corners of a bend, so
// a curved segment measures slightly short, while a straight one with its control point halfway
// keeps its length apart from rounding.
float MeasureSegment(const Vec3& p0, const Vec3& c, const Vec3& p1) {
    float length = 0;
    Vec3 previous = p0;
    for (int i = 1; i <= kMeasureChords; ++i) {
        const Vec3 next = Bezier(p0, c, p1, static_cast<float>(i) / kMeasureChords);
        length += glm::length(next - previous);
        previous = next;
    }
    return length;
}

std::vector<NodeInput> ReadNodes(const Json& document) {
    if (!document.contains("nodes") || !document["nodes"].is_array())
        Fail("nodes", "expected a list of nodes");
    const Json& list = document["nodes"];
    // CompleteNodes and NodeRotation count on this minimum: on an open path the last node looks
    // back at the one before it.
    if (list.size() < 2) Fail("nodes", "a path needs at least two nodes");
    std::vector<NodeInput> nodes;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = "nodes[" + std::to_string(i) + "]";
        const Json& entry = list[i];
        if (!entry.is_object()) Fail(where, "expected an object");
        if (!entry.contains("position")) Fail(where + ".position", "missing");
        NodeInput node;
        node.position = Vec3At(entry["position"], where + ".position");
        if (entry.contains("controlPoint"))
            node.controlPoint = Vec3At(entry["controlPoint"], where + ".controlPoint");
        if (entry.contains("rotation")) node.rotation = Vec3At(entry["rotation"], where + ".rotation");
        if (entry.contains("distanceToNextNode")) {
            const float distance = NumberAt(entry["distanceToNextNode"], where + ".distanceToNextNode");
            // Only a length written in the document is held to this. A measured one can be 0 when
            // neighbouring nodes coincide, and Locate copes with that.
            if (!(distance > 0)) Fail(where + ".distanceToNextNode", "must be above 0");
            node.distance = distance;
        }
        nodes.push_back(node);
    }
    return nodes;
}

platform::Curve ReadShape(const Json& document) {
    if (!document.contains("shape")) return platform::Curve::Linear(0, 0, 1, 0);
    const Json& keys = document["shape"];
    if (!keys.is_array() || keys.size() < 2) Fail("shape", "expected at least two [time, height] keys");
    platform::Curve shape;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string where = "shape[" + std::to_string(i) + "]";
        if (!keys[i].is_array() || keys[i].size() != 2) Fail(where, "expected [time, height]");
        // Keys are added in document order, and neither the order nor the range of the times is
        // checked here.
        shape.AddKey({NumberAt(keys[i][0], where), NumberAt(keys[i][1], where), 0, 0});
    }
    return shape;
}

// Fills the control points and lengths the document leaves out; returns the path length.
float CompleteNodes(std::vector<NodeInput>& nodes, bool isLoop) {
    const std::size_t count = nodes.size();
    // Three nodes make three segments on a loop, the third leading back to the first, but only two
    // on an open path.
    const std::size_t segments = isLoop ? count : count - 1;
    float total = 0;
    for (std::size_t i = 0; i < segments; ++i) {
        NodeInput& node = nodes[i];
        // The modulo matters only for a loop's last node: with 3 nodes, i = 2 gives node 0.
        const Vec3 next = nodes[(i + 1) % count].position;
        if (!node.controlPoint) node.controlPoint = (node.position + next) * 0.5F;
        // Runs after the control point is filled in, because the measurement dereferences it. A
        // length given in the document wins over the measured one, even if the two differ.
        if (!node.distance) node.distance = MeasureSegment(node.position, *node.controlPoint, next);
        total += *node.distance;
    }
    if (!isLoop) {
        // This length is not added to the total. Set to the total, it makes Locate arrive at t = 1
        // exactly at the path's end; the fallback of 1 keeps it above zero when all nodes
        // coincide.
        NodeInput& last = nodes.back();
        if (!last.controlPoint) last.controlPoint = last.position;
        if (!last.distance) last.distance = total > 0 ? total : 1.0F;
    }
    return total;
}

// Call only after CompleteNodes, since the control points are dereferenced without a test. A
// rotation from the document is taken as it is.
platform::Quat NodeRotation(const std::vector<NodeInput>& nodes, std::size_t i, bool isLoop) {
    const NodeInput& node = nodes[i];
    if (node.rotation) return platform::EulerDegrees(node.rotation->x, node.rotation->y, node.rotation->z);
    // A quadratic Bezier leaves its start towards the control point, so this is the path's
    // direction at the node.
    Vec3 direction = *node.controlPoint - node.position;
    // The last node of an open path starts no segment, so the direction in which the previous one
    // arrives is used: from that segment's control point to the node.
    if (!isLoop && i + 1 == nodes.size()) direction = node.position - *nodes[i - 1].controlPoint;
    return platform::LookRotation(direction, platform::kUp);
}

}  // namespace

std::unique_ptr<platform::SceneObject> SplineDocument::Build(std::string_view jsonText) {
    Json document;
    try {
        document = Json::parse(jsonText);
    } catch (const Json::exception& error) {  // every kind: 1e999 is an out_of_range error
        Fail("document", std::string("not JSON (") + error.what() + ")");
    }
    if (!document.is_object()) Fail("document", "expected an object");
    // root owns the tree from here on, so a Fail further down also frees what has been built.
    auto root = platform::SceneObject::CreateDetached("Spline");
    auto& spline = root->AddComponent<SplineMeshComponent>();
    if (document.contains("isLoop")) {
        if (!document["isLoop"].is_boolean()) Fail("isLoop", "expected true or false");
        spline.isLoop = document["isLoop"].get<bool>();
    }
    // The component's own initial value is the fallback, so the defaults are kept in one place.
    spline.splineWidth = OptionalNumber(document, "splineWidth", spline.splineWidth);
    spline.splineHeight = OptionalNumber(document, "splineHeight", spline.splineHeight);
    spline.splineDensity = OptionalNumber(document, "splineDensity", spline.splineDensity);
    // Checked before the ring count below divides by it.
    if (!(spline.splineDensity > 0)) Fail("splineDensity", "must be above 0");
    spline.shape = ReadShape(document);

    std::vector<NodeInput> nodes = ReadNodes(document);
    spline.totalDistance = CompleteNodes(nodes, spline.isLoop);
    // Density is the distance between rings: a path of 10 at 0.2 asks for about 50. The test needs
    // the finished total and comes before any child is created.
    if (static_cast<double>(spline.totalDistance) / spline.splineDensity > MaxRings) {
        Fail("splineDensity", "a path of " + std::to_string(spline.totalDistance) +
                                  " at this density needs more than " +
                                  std::to_string(static_cast<long>(MaxRings)) + " rings");
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        platform::SceneObject& node = root->CreateChild("Node" + std::to_string(i));
        node.GetTransform().localPosition = nodes[i].position;
        node.GetTransform().localRotation = NodeRotation(nodes, i, spline.isLoop);
        // The control point is a child of the root, not of its node, so turning or moving the node
        // leaves it in place.
        platform::SceneObject& control = root->CreateChild("Control" + std::to_string(i));
        control.GetTransform().localPosition = *nodes[i].controlPoint;
        // The component stores bare pointers to transforms that belong to the children, so these
        // nodes must not outlive the tree. Entries keep document order, which is the order of the
        // path.
        spline.nodes.push_back({&node.GetTransform(), &control.GetTransform(), *nodes[i].distance});
    }
    return root;
}

}  // namespace Tessel
