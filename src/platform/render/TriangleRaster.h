// TriangleRaster - fills untextured triangles straight into an image's
// pixels: the painter's path for the flat-shaded world and the plain
// panels of the canvases, which make up nearly every pixel of a frame.
//
// Coordinates are pixels with y growing downwards (rows as they lie in
// memory). A pixel is covered when its centre lies inside the triangle; a
// centre exactly on an edge belongs to one of the two triangles that share
// the edge (left and top edges are inside), so meshes neither leave gaps
// nor paint a seam twice. Colours are given per corner and interpolated
// across the triangle; each pixel blends over what is there by its alpha
// (opaque pixels replace it). Either winding is drawn. Pixels outside the
// clip rectangle stay untouched. Allocates nothing.
#pragma once

#include <cstdint>
#include <span>

#include "platform/core/Math.h"
#include "platform/render/Rgba.h"

namespace platform {

struct RasterVertex {
    Vec2 position{0, 0};  // pixels, y down
    Color32 color{255, 255, 255, 255};
};

// Rows of RGBA bytes (red first), pitch bytes apart.
struct RasterImage {
    std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

// Half-open pixel rectangle [x0, x1) x [y0, y1).
struct RasterClip {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
};

// Three vertices per triangle; a trailing incomplete triangle is ignored.
void FillTriangles(const RasterImage& image, const RasterClip& clip, std::span<const RasterVertex> vertices);

}  // namespace platform
