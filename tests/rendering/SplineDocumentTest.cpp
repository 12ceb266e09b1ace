/*
 * Builds spline objects from JSON text and checks the lengths, directions and mesh that come out,
 * and the messages for bad documents. Build returns an object with a spline component, whose nodes
 * carry the distance to the next node; the mesh generator then turns that component into rings of
 * vertices. Bad input is reported by an exception whose text names the member at fault.
 */
#include <gtest/gtest.h>

#include "rendering/SplineDocument.h"
#include "rendering/SplineMeshComponent.h"
#include "rendering/SplineMeshGenerator.h"

namespace {

using platform::Vec3;
using Tessel::SplineDocument;
using Tessel::SplineDocumentError;
using Tessel::SplineMeshComponent;

TEST(SplineDocument, MeasuresLeftOutLengthsAndEndsOnTheLastNode) {
    // The path goes 3 units along z and then 4 along x. No lengths are given, so Build has to
    // measure them as 3 and 4.
    const auto root = SplineDocument::Build(R"({
        "splineWidth": 2, "splineDensity": 0.5,
        "nodes": [ {"position": [0, 0, 0]}, {"position": [0, 0, 3]}, {"position": [4, 0, 3]} ] })");
    const auto& spline = *root->GetComponent<SplineMeshComponent>();
    ASSERT_EQ(spline.nodes.size(), 3U);
    EXPECT_NEAR(spline.nodes[0].distanceToNextNode, 3.0F, 1e-4F);
    EXPECT_NEAR(spline.nodes[1].distanceToNextNode, 4.0F, 1e-4F);
    EXPECT_NEAR(spline.totalDistance, 7.0F, 1e-4F);
    const Vec3 end = spline.GetPoint(spline.totalDistance, Vec3(0)).position;
    EXPECT_NEAR(glm::length(end - Vec3(4, 0, 3)), 0.0F, 1e-4F);
    // Each node looks along its segment.
    const Vec3 facing = spline.nodes[1].nodeTransform->Rotation() * platform::kForward;
    // The second node heads from (0, 0, 3) to (4, 0, 3), which is the x direction.
    EXPECT_NEAR(glm::length(facing - Vec3(1, 0, 0)), 0.0F, 1e-4F);

    platform::Mesh mesh;
    Tessel::SplineMeshGenerator::GenerateMeshData(spline, mesh);
    // A density of 0.5 is the distance between rings: 7 / 0.5 = 14 rings from 0 to 6.5, plus one
    // at the end, with two vertices each.
    EXPECT_EQ(mesh.VertexCount(), 2 * 15);  // rings at 0, 0.5, ... 6.5 and the end
}

TEST(SplineDocument, MeasuresCurvedSegmentsAlongTheCurve) {
    // In a loop the last node also has a segment, back to the first. Each control point bends its
    // segment without lying on it: the first arc peaks at (1, 0, 0.5), between a chord of 2 and a
    // polygon of 2.828.
    const auto root = SplineDocument::Build(R"({ "isLoop": true, "nodes": [
        {"position": [0, 0, 0], "controlPoint": [1, 0, 1]},
        {"position": [2, 0, 0], "controlPoint": [1, 0, -1], "distanceToNextNode": 2.5} ] })");
    const auto& spline = *root->GetComponent<SplineMeshComponent>();
    // The arc (0,0,0)-(1,0,1)-(2,0,0) is about 2.2956 long: longer than its chord, shorter than its polygon.
    EXPECT_NEAR(spline.nodes[0].distanceToNextNode, 2.2956F, 1e-3F);
    // A length given in the document is kept as it stands, although this mirrored arc would also
    // measure 2.2956. The total is therefore 2.2956 + 2.5 = 4.7956.
    EXPECT_FLOAT_EQ(spline.nodes[1].distanceToNextNode, 2.5F);
    EXPECT_NEAR(spline.totalDistance, 4.7956F, 1e-3F);
}

TEST(SplineDocument, NamesTheMemberAtFault) {
    // The numeric cases fail at different stages. 1e999 is too large even for a double and is
    // refused as JSON; 1e39 fits a double but not a float, whose limit is about 3.4e38. In the
    // last case both positions fit, but their distance of 6e38 does not, and the ring limit
    // reports it. A density of 1e-9 over one unit would need a billion rings.
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {"[1, 2", "document: not JSON"},
        {R"({"nodes": [{"position": [0, 0, 0]}]})", "nodes: a path needs at least two nodes"},
        {R"({"nodes": [{"position": [0, 0, 0]}, {"position": [0, 1]}]})",
         "nodes[1].position: expected three numbers"},
        {R"({"nodes": [{"position": [0, 0, 0]}, {"controlPoint": [0, 0, 1]}]})",
         "nodes[1].position: missing"},
        {R"({"splineDensity": 0, "nodes": [{"position": [0, 0, 0]}, {"position": [0, 0, 1]}]})",
         "splineDensity: must be above 0"},
        {R"({"splineDensity": 1e-9, "nodes": [{"position": [0, 0, 0]}, {"position": [0, 0, 1]}]})",
         "needs more than 1000000 rings"},
        {R"({"shape": [[0, 0]], "nodes": [{"position": [0, 0, 0]}, {"position": [0, 0, 1]}]})",
         "shape: expected at least two"},
        {R"({"nodes": [{"position": [0, 0, 0], "distanceToNextNode": -1}, {"position": [0, 0, 1]}]})",
         "nodes[0].distanceToNextNode: must be above 0"},
        {R"({"nodes": [{"position": [0, 0, 1e999]}, {"position": [0, 0, 1]}]})", "document: not JSON"},
        {R"({"nodes": [{"position": [0, 0, 0]}, {"position": [1e39, 0, 1]}]})",
         "nodes[1].position: a number beyond the float range"},
        {R"({"splineWidth": -1e39, "nodes": [{"position": [0, 0, 0]}, {"position": [0, 0, 1]}]})",
         "splineWidth: a number beyond the float range"},
        {R"({"nodes": [{"position": [-3e38, 0, 0]}, {"position": [3e38, 0, 0]}]})", "rings"},
    };
    for (const auto& c : cases) {
        try {
            (void)SplineDocument::Build(c.json);
            // Reached when Build did not throw. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const SplineDocumentError& error) {
            // Looks for the expected text anywhere in the message, so the message may say more
            // around it.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
