// MeshPrimitives - the procedural shapes content builds its models from.
//
// Every shape is centred on its own origin, has normals, uv and tangents, and
// is wound with its front outwards (see Mesh). Flat shapes: the quad lies in
// the x-y plane facing -z (towards a camera that looks along +z), the circle
// lies in the x-z plane facing +y (ground markers). Segment counts below 3
// become 3.
#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace platform {

class MeshPrimitives {
public:
    [[nodiscard]] static std::shared_ptr<Mesh> Box(Vec3 size = {1, 1, 1});
    [[nodiscard]] static std::shared_ptr<Mesh> Sphere(float radius = 0.5F, int segments = 24, int rings = 16);
    // Upright along y, height measured between the two caps.
    [[nodiscard]] static std::shared_ptr<Mesh> Cylinder(float radius = 0.5F, float height = 2.0F,
                                                        int segments = 24);
    [[nodiscard]] static std::shared_ptr<Mesh> Quad(Vec2 size = {1, 1});
    [[nodiscard]] static std::shared_ptr<Mesh> Circle(float radius = 0.5F, int segments = 32);
};

}  // namespace platform
