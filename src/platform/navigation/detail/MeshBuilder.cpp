/*
 * Turns collider triangles into one tile of Detour data with Recast. BuildMeshData converts the
 * settings to cell units, marks triangles flat enough to walk on, voxelizes them, filters and
 * shrinks the walkable area, then goes from regions to contours to polygons and packs the result.
 * Each stage feeds on the one before, so the order is fixed, and the first failure sets error and
 * returns false. Intermediate Recast objects sit in unique_ptrs that free them on every return;
 * the finished data passes to the caller's MeshData.
 */
#include "platform/navigation/detail/MeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/navigation/NavHit.h"

namespace platform::navigation_detail {
namespace {

// Recast tuning that holds for every floor: region sizes in cells, contour smoothing.
constexpr int kMaxVertsPerPoly = 6;
// Divided by the cell size before use: 12 units at a cell size of 0.2 become 60 cells.
constexpr float kMaxEdgeLength = 12.0F;          // world units
constexpr float kMaxSimplificationError = 1.3F;  // cells
// Areas in cells, so their real size follows the cell size: at 0.2, 64 cells cover 2.56 square
// units and 400 cells cover 16. Isolated regions below the first are dropped; those below the
// second are merged into a neighbour where possible.
constexpr int kMinRegionCells = 8 * 8;
constexpr int kMergeRegionCells = 20 * 20;
constexpr float kDetailSampleDistance = 6.0F;  // cells
constexpr float kDetailSampleError = 1.0F;     // cell heights

// Recast objects must go back through their own free functions, so each type gets a deleter for
// unique_ptr.
struct FreeHeightfield {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct FreeCompact {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct FreeContours {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct FreePolyMesh {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct FreeDetail {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Recast's log lines are not needed: every failure below says what went wrong.
class QuietContext : public rcContext {
public:
    QuietContext() : rcContext(false) {}
};

// Gives each triangle the walkable or the null area. Null triangles are still rasterized and so
// act as obstacles. A face passes when the y of its unit normal reaches the cosine of the slope
// limit: at 45 degrees that is about 0.707, so a 30 degree ramp (0.866) passes and a 60 degree one
// (0.5) does not.
std::vector<unsigned char> AreasOf(const NavGeometry& geometry, float slopeDegrees) {
    const float minUp = std::cos(glm::radians(slopeDegrees));
    std::vector<unsigned char> areas(static_cast<size_t>(geometry.TriangleCount()), RC_NULL_AREA);
    for (int t = 0; t < geometry.TriangleCount(); ++t) {
        if (geometry.walkable[static_cast<size_t>(t)] == 0) continue;
        const int* index = &geometry.triangles[static_cast<size_t>(t) * 3];
        auto vertex = [&](int i) {
            const float* v = &geometry.vertices[static_cast<size_t>(index[i]) * 3];
            return Vec3(v[0], v[1], v[2]);
        };
        // Relies on the outward winding from AddTriangle: the underside of a box has a negative y
        // and is never walkable. AddTriangle also drops triangles without area, which would have
        // no normal to normalize.
        const Vec3 normal = glm::normalize(glm::cross(vertex(1) - vertex(0), vertex(2) - vertex(0)));
        if (normal.y >= minUp) areas[static_cast<size_t>(t)] = RC_WALKABLE_AREA;
    }
    return areas;
}

}  // namespace

MeshData::~MeshData() {
    // The buffer comes from Detour's allocator and must be freed by it; dtFree accepts null.
    dtFree(data);
}

void MeshData::Reset(unsigned char* newData, int newSize) {
    dtFree(data);
    data = newData;
    size = newSize;
}

// The caller takes over the buffer and must free it with dtFree or hand it to an owner that does.
// Clearing data keeps the destructor from freeing it too.
unsigned char* MeshData::Release() {
    unsigned char* released = data;
    data = nullptr;
    size = 0;
    return released;
}

bool BuildMeshData(const NavGeometry& geometry, const MeshSettings& settings, MeshData& out,
                   std::string& error) {
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentSlope;
    // Rounding favours clearance: height and radius go up, climb goes down. With the default
    // settings a height of 2.0 over 0.1 gives 20 cells, a climb of 0.4 gives 4, and a radius of
    // 0.5 over 0.2 is 2.5, raised to 3.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / config.cs);
    config.maxSimplificationError = kMaxSimplificationError;
    config.minRegionArea = kMinRegionCells;
    config.mergeRegionArea = kMergeRegionCells;
    config.maxVertsPerPoly = kMaxVertsPerPoly;
    config.detailSampleDist = kDetailSampleDistance * config.cs;
    config.detailSampleMaxError = kDetailSampleError * config.ch;
    rcVcopy(config.bmin, &settings.boundsMin.x);
    rcVcopy(config.bmax, &settings.boundsMax.x);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    QuietContext context;
    std::unique_ptr<rcHeightfield, FreeHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch)) {
        error = "the build volume is too large for the cell size";
        return false;
    }
    const std::vector<unsigned char> areas = AreasOf(geometry, settings.agentSlope);
    if (!rcRasterizeTriangles(&context, geometry.vertices.data(), geometry.VertexCount(),
                              geometry.triangles.data(), areas.data(), geometry.TriangleCount(), *solid,
                              config.walkableClimb)) {
        error = "the collider geometry could not be rasterized";
        return false;
    }
    // This filter makes low obstacles such as kerbs walkable when they rise no more than the climb
    // above walkable ground. It comes first because the next two, which remove ledges and places
    // with too little headroom, must be able to overrule it.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    // From here on the open space above the solid spans is what counts. Erosion must precede the
    // regions, or polygons would reach closer to walls than the agent radius, and rcBuildRegions
    // needs the distance field. The 0 is the border size: a single tile has no neighbours to
    // overlap.
    std::unique_ptr<rcCompactHeightfield, FreeCompact> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        error = "the walkable area could not be divided into regions";
        return false;
    }
    // The compact field no longer needs the solid one, so its memory is freed before the next
    // stages allocate theirs.
    solid.reset();
    std::unique_ptr<rcContourSet, FreeContours> contours(rcAllocContourSet());
    std::unique_ptr<rcPolyMesh, FreePolyMesh> polys(rcAllocPolyMesh());
    std::unique_ptr<rcPolyMeshDetail, FreeDetail> detail(rcAllocPolyMeshDetail());
    if (!contours || !polys || !detail ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys) ||
        !rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist,
                               config.detailSampleMaxError, *detail)) {
        error = "the walkable area could not be turned into polygons";
        return false;
    }
    // Recast counts an empty polygon mesh as success, so this case needs its own check.
    if (polys->npolys == 0) {
        error = "no walkable ground is left (flat faces wide enough for the agent radius)";
        return false;
    }
    // Recast's walkable area is mapped to area 0, and the flag becomes the bit of the area: 1 << 0
    // = 1, matching the masks in NavHit.h. The mapping must come first, since shifting by Recast's
    // own value of 63 would be undefined.
    for (int i = 0; i < polys->npolys; ++i) {
        if (polys->areas[i] == RC_WALKABLE_AREA) polys->areas[i] = kWalkableArea;
        polys->flags[i] = static_cast<unsigned short>(1U << polys->areas[i]);
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these three in world units, unlike the cell counts in config. Fields not set
    // here stay zero, so the tile sits at grid position 0, 0 without off-mesh links.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "the polygons could not be packed for navigation (too many vertices for one tile)";
        return false;
    }
    // out is touched only here, so a failed build leaves its contents alone.
    out.Reset(data, size);
    return true;
}

}  // namespace platform::navigation_detail
