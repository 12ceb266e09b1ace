// MeshBuilder - turns collected triangles into navigation-mesh data for
// Detour (one tile covering the build bounds). Engine-internal.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/navigation/detail/NavGeometry.h"

namespace platform::navigation_detail {

struct MeshSettings {
    float cellSize = 0.2F;
    float cellHeight = 0.1F;
    float agentRadius = 0.5F;
    float agentHeight = 2.0F;
    float agentClimb = 0.4F;
    float agentSlope = 45.0F;  // degrees
    Vec3 boundsMin{0, 0, 0};
    Vec3 boundsMax{0, 0, 0};
};

// Detour mesh data, allocated by Detour; freed unless handed on with Release().
class MeshData {
public:
    MeshData() = default;
    ~MeshData();
    MeshData(const MeshData&) = delete;
    MeshData& operator=(const MeshData&) = delete;

    void Reset(unsigned char* newData, int newSize);
    unsigned char* Release();
    [[nodiscard]] unsigned char* Data() const noexcept { return data; }
    [[nodiscard]] int Size() const noexcept { return size; }

private:
    unsigned char* data = nullptr;
    int size = 0;
};

// false with the reason in error when no walkable mesh comes out.
bool BuildMeshData(const NavGeometry& geometry, const MeshSettings& settings, MeshData& out,
                   std::string& error);

}  // namespace platform::navigation_detail
