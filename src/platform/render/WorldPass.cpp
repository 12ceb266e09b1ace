#include "platform/render/WorldPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldGeometry.h"

namespace platform {
namespace {

const Vec3 kToLight = glm::normalize(Vec3(-0.35F, 1.0F, -0.55F));
constexpr float kAmbient = 0.55F;
// Painter's order sorts whole triangles by depth. A triangle that spans much depth (a ground plane under the
// characters standing on it) is cut into smaller ones first, so that the order is right piece by piece.
constexpr float kSplitDepthShare = 0.1F;
constexpr float kShortestSplitEdge = 0.2F;  // world units
constexpr int kMaxSplitDepth = 8;           // a safety net; edges reach their shortest length first

struct ViewVertex {
    Vec3 position;
    Vec2 uv;
};

// What a triangle is painted with, besides its corners.
struct Surface {
    Color32 color;
    const Texture* texture = nullptr;
    float blurPixels = 0;
    bool decal = false;
};

struct ScreenTriangle {
    std::array<PaintVertex, 3> vertex;
    float depth = 0;
    const Texture* texture = nullptr;
    float blurPixels = 0;
};

// A triangle's place in the painter's order: sorting these small keys instead of the triangles themselves
// keeps the sort cheap. `rank` grows from far to near (FarToNearRank); triangles of equal depth keep their
// renderers' order because the sort is stable and the keys are made in that order.
struct DepthKey {
    std::uint32_t rank = 0;
    std::uint32_t index = 0;
};

// Orders depths far to near as unsigned integers: the float's bits, turned so that they compare as the
// numbers do (negative ones flipped whole, positive ones above them), then reversed. -0 and +0 are one
// depth; a broken corner (not a number) goes under the rest, as the farthest depth.
std::uint32_t FarToNearRank(float depth) noexcept {
    if (std::isnan(depth)) depth = std::numeric_limits<float>::infinity();
    std::uint32_t bits = 0;
    const float same = depth + 0.0F;
    std::memcpy(&bits, &same, sizeof bits);
    const std::uint32_t ascending = (bits & 0x80000000U) != 0 ? ~bits : bits | 0x80000000U;
    return ~ascending;
}

// Stable sort of the keys by rank, three passes of eleven bits; `spare` is the passes' second buffer.
void SortByRank(std::vector<DepthKey>& keys, std::vector<DepthKey>& spare) {
    constexpr int kDigitBits = 11;
    constexpr std::uint32_t kDigits = 1U << kDigitBits;
    spare.resize(keys.size());
    std::array<std::uint32_t, kDigits> starts{};
    for (int shift = 0; shift < 32; shift += kDigitBits) {
        starts.fill(0);
        for (const DepthKey& key : keys) ++starts[(key.rank >> shift) & (kDigits - 1)];
        std::uint32_t next = 0;
        for (std::uint32_t& start : starts) next += std::exchange(start, next);
        for (const DepthKey& key : keys) spare[starts[(key.rank >> shift) & (kDigits - 1)]++] = key;
        keys.swap(spare);
    }
}

// Memory kept from pass to pass so that drawing a frame allocates nothing once warm.
struct Scratch {
    WorldGeometry geometry;
    std::vector<ScreenTriangle> triangles;
    std::vector<DepthKey> order;
    std::vector<DepthKey> orderSpare;
    std::vector<PaintVertex> batch;
};

Scratch& Buffers() {
    static Scratch scratch;
    return scratch;
}

// Clips a triangle to the near side z >= nearClip; writes up to four vertices and returns their count.
int ClipNear(const std::array<ViewVertex, 3>& in, float nearClip, std::array<ViewVertex, 4>& out) {
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const ViewVertex& a = in[static_cast<std::size_t>(i)];
        const ViewVertex& b = in[static_cast<std::size_t>((i + 1) % 3)];
        const bool aIn = a.position.z >= nearClip;
        const bool bIn = b.position.z >= nearClip;
        if (aIn) out[static_cast<std::size_t>(count++)] = a;
        if (aIn != bIn) {
            const float t = (nearClip - a.position.z) / (b.position.z - a.position.z);
            out[static_cast<std::size_t>(count++)] = {a.position + (b.position - a.position) * t,
                                                      a.uv + (b.uv - a.uv) * t};
        }
    }
    return count;
}

// Whether a triangle edge spans so much depth that it is cut in half. The choice depends on the edge alone,
// so the two triangles sharing an edge cut it alike and no cracks open between them.
bool SplitsEdge(const ViewVertex& a, const ViewVertex& b, float nearClip) {
    const float span = std::abs(a.position.z - b.position.z);
    return span > kSplitDepthShare * std::max(std::min(a.position.z, b.position.z), nearClip) &&
           glm::distance(a.position, b.position) > kShortestSplitEdge;
}

// Clips a view-space triangle at the near plane and projects it, after cutting it along its deep edges.
void Emit(const std::array<ViewVertex, 3>& v, const Surface& surface, const CameraProjection& projection,
          int depth, std::vector<ScreenTriangle>& out) {
    if (std::max({v[0].position.z, v[1].position.z, v[2].position.z}) < projection.nearClip) return;
    if (depth < kMaxSplitDepth) {
        const std::array<bool, 3> cut = {SplitsEdge(v[0], v[1], projection.nearClip),
                                         SplitsEdge(v[1], v[2], projection.nearClip),
                                         SplitsEdge(v[2], v[0], projection.nearClip)};
        const int cuts = (cut[0] ? 1 : 0) + (cut[1] ? 1 : 0) + (cut[2] ? 1 : 0);
        if (cuts > 0) {
            auto mid = [&v](std::size_t a, std::size_t b) {
                return ViewVertex{(v[a].position + v[b].position) * 0.5F, (v[a].uv + v[b].uv) * 0.5F};
            };
            auto emit = [&](const ViewVertex& a, const ViewVertex& b, const ViewVertex& c) {
                Emit({a, b, c}, surface, projection, depth + 1, out);
            };
            if (cuts == 3) {
                const ViewVertex ab = mid(0, 1);
                const ViewVertex bc = mid(1, 2);
                const ViewVertex ca = mid(2, 0);
                emit(v[0], ab, ca);
                emit(ab, v[1], bc);
                emit(ca, bc, v[2]);
                emit(ab, bc, ca);
                return;
            }
            // Turn the triangle so that its first edge is cut (and, with two cuts, its second one too).
            std::size_t r = 0;
            while (!(cut[r] && (cuts == 1 || cut[(r + 1) % 3]))) ++r;
            const ViewVertex& a = v[r];
            const ViewVertex& b = v[(r + 1) % 3];
            const ViewVertex& c = v[(r + 2) % 3];
            const ViewVertex ab = mid(r, (r + 1) % 3);
            if (cuts == 1) {
                emit(a, ab, c);
                emit(ab, b, c);
                return;
            }
            const ViewVertex bc = mid((r + 1) % 3, (r + 2) % 3);
            emit(ab, b, bc);
            emit(a, ab, bc);
            emit(a, bc, c);
            return;
        }
    }
    std::array<ViewVertex, 4> clipped{};
    const int count = ClipNear(v, projection.nearClip, clipped);
    for (int fan = 1; fan + 1 < count; ++fan) {
        ScreenTriangle triangle;
        triangle.texture = surface.texture;
        triangle.blurPixels = surface.blurPixels;
        const std::array<int, 3> corners = {0, fan, fan + 1};
        for (std::size_t k = 0; k < 3; ++k) {
            const ViewVertex& vertex = clipped[static_cast<std::size_t>(corners[k])];
            const Vec3 screen = projection.ViewToScreen(vertex.position);
            triangle.vertex[k] = {Vec2(screen), vertex.uv, surface.color};
            triangle.depth += vertex.position.z / 3.0F;
        }
        // A surface piece spans at most the split share of its depth, so a mark on it that sorts that much
        // nearer comes after every piece it lies on.
        if (surface.decal) triangle.depth *= 1.0F - kSplitDepthShare;
        out.push_back(triangle);
    }
}

// Whether all three corners lie beyond one side plane of the view (a couple of pixels' margin included):
// such a triangle paints nothing, so it is left out before it is cut up and sorted.
bool BeyondOneSide(const std::array<ViewVertex, 3>& view, const CameraProjection& projection) {
    constexpr float kMarginPixels = 2;
    const float across = projection.tanHalfFov * projection.aspect *
                         (1 + 2 * kMarginPixels / std::max(projection.pixels.width, 1.0F));
    const float up =
        projection.tanHalfFov * (1 + 2 * kMarginPixels / std::max(projection.pixels.height, 1.0F));
    auto allBeyond = [&view](auto&& beyond) {
        return beyond(view[0].position) && beyond(view[1].position) && beyond(view[2].position);
    };
    return allBeyond([across](const Vec3& p) { return p.x > p.z * across; }) ||
           allBeyond([across](const Vec3& p) { return -p.x > p.z * across; }) ||
           allBeyond([up](const Vec3& p) { return p.y > p.z * up; }) ||
           allBeyond([up](const Vec3& p) { return -p.y > p.z * up; });
}

void AddTriangle(const WorldTriangle& source, const CameraProjection& projection, float viewportHeight,
                 std::vector<ScreenTriangle>& out) {
    std::array<ViewVertex, 3> view{};
    for (std::size_t i = 0; i < 3; ++i) view[i] = {projection.ToView(source.position[i]), source.uv[i]};
    if (view[0].position.z > projection.farClip && view[1].position.z > projection.farClip &&
        view[2].position.z > projection.farClip) {
        return;
    }
    if (BeyondOneSide(view, projection)) return;
    const Vec3 viewNormal =
        glm::cross(view[1].position - view[0].position, view[2].position - view[0].position);
    if (glm::dot(viewNormal, viewNormal) < 1e-20F) return;
    const bool facing = glm::dot(viewNormal, view[0].position) < 0;
    if (!facing && !source.doubleSided) return;

    Rgba color = source.color;
    if (source.lit) {
        Vec3 normal = glm::normalize(
            glm::cross(source.position[1] - source.position[0], source.position[2] - source.position[0]));
        if (!facing) normal = -normal;
        const float light = kAmbient + (1.0F - kAmbient) * std::max(0.0F, glm::dot(normal, kToLight));
        color = {color.r * light, color.g * light, color.b * light, color.a};
    }
    Emit(view, Surface{color.ToColor32(), source.texture, source.blur * viewportHeight, source.decal},
         projection, 0, out);
}

// Consecutive triangles of one texture and one blur are painted together; a blurring run first blurs what
// is under it.
void Paint(Painter& painter, const std::vector<ScreenTriangle>& triangles, const std::vector<DepthKey>& order,
           std::vector<PaintVertex>& batch) {
    batch.clear();
    const Texture* texture = nullptr;
    float blurPixels = 0;
    auto flush = [&] {
        if (batch.empty()) return;
        if (blurPixels > 0) painter.BlurUnder(batch, blurPixels);
        painter.DrawTriangles(batch, texture);
        batch.clear();
    };
    for (const DepthKey& key : order) {
        const ScreenTriangle& triangle = triangles[key.index];
        if (triangle.texture != texture || triangle.blurPixels != blurPixels) flush();
        texture = triangle.texture;
        blurPixels = triangle.blurPixels;
        batch.insert(batch.end(), triangle.vertex.begin(), triangle.vertex.end());
    }
    flush();
}

}  // namespace

void WorldPass::Draw(const Camera& camera, RenderTarget& target) {
    const auto w = static_cast<float>(target.Width());
    const auto h = static_cast<float>(target.Height());
    const Rect& v = camera.viewport;
    const Rect pixels{v.x * w, v.y * h, v.width * w, v.height * h};
    if (const std::string problem = camera.SetupProblem(pixels); !problem.empty()) {
        camera.ReportProblem(problem);
        return;
    }
    Painter& painter = target.GetPainter();
    if (!painter.Ready()) return;

    const CameraProjection projection = camera.ProjectionFor(pixels);
    Scratch& scratch = Buffers();
    scratch.geometry.Clear();
    for (RenderWorld* world :
         RenderWorld::Loaded(camera.ObjectOrNull() != nullptr ? camera.Object().GetScene() : nullptr)) {
        if (world == nullptr) continue;
        for (const Renderer* renderer : world->Renderers()) {
            if (!renderer->IsDrawn()) continue;
            if ((camera.layerMask & (1U << static_cast<unsigned>(renderer->Object().Layer()))) == 0) continue;
            if (!projection.InFrustum(renderer->WorldBounds())) continue;
            renderer->AppendGeometry(scratch.geometry, camera);
        }
    }
    scratch.triangles.clear();
    for (const WorldTriangle& triangle : scratch.geometry.Triangles()) {
        AddTriangle(triangle, projection, pixels.height, scratch.triangles);
    }
    // Far to near; triangles at the same depth keep the order their renderers gave them (overlay materials
    // last).
    scratch.order.clear();
    for (std::size_t i = 0; i < scratch.triangles.size(); ++i) {
        scratch.order.push_back({FarToNearRank(scratch.triangles[i].depth), static_cast<std::uint32_t>(i)});
    }
    SortByRank(scratch.order, scratch.orderSpare);

    painter.Begin();
    painter.SetClip(pixels);
    if (camera.clearMode == CameraClear::SolidColor) painter.Fill(pixels, camera.backgroundColor);
    Paint(painter, scratch.triangles, scratch.order, scratch.batch);
    painter.End();
}

}  // namespace platform
