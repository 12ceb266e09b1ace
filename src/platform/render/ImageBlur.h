// ImageBlur - blurs the part of an image under a set of triangles, in place:
// the drawing backend's backdrop blur (see Shading.h).
//
// Three box passes across and three down, which come close to a gaussian
// whose spread is about the given radius in pixels; a wide blur is worked
// out on a copy reduced by up to 8 times and scaled back up smoothly, which
// it cannot tell from the full-size result. Only pixels whose centre
// is inside a triangle (and inside the clip area) change; what they average
// is read from the triangles' bounding box, edges repeated. The cost follows
// the covered area, not the radius. Owned by a Painter, which flushes its
// drawing first; keeps its working memory from call to call.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Rect.h"

namespace platform {

class Texture;

class ImageBlur {
public:
    // corners: three per triangle, pixels from the image's bottom-left; clip: pixels the blur may change.
    void BlurUnder(Texture& image, std::span<const Vec2> corners, const Rect& clip, float radius);

private:
    // The part of the image being blurred: its first pixel's bytes, size and the image's row length.
    struct Area {
        std::uint8_t* data = nullptr;
        int width = 0;
        int height = 0;
        std::size_t rowBytes = 0;
    };
    // One column of the area: the byte offsets of its two neighbours in the working copy and the second
    // one's weight (of 256).
    struct Column {
        std::size_t first = 0;
        std::size_t second = 0;
        std::uint32_t weight = 0;
    };

    void Reduce(const Area& area, int factor);
    void BoxPassAcross(int radius);
    void BoxPassDown(int radius);
    void Expand(const Area& area, int factor);

    int width = 0;  // of the working copy
    int height = 0;
    std::vector<std::uint8_t> pixels;  // the working copy, rows top first, RGBA
    std::vector<std::uint8_t> spare;   // the other side of each pass
    std::vector<std::uint32_t> sums;   // running sums of every column
    std::vector<std::uint8_t> wide;    // the working copy scaled up across
    std::vector<std::uint8_t> line;    // one row scaled up both ways
    std::vector<std::uint8_t> covered;
    std::vector<Column> columns;
};

}  // namespace platform
