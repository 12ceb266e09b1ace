/*
 * Blurs the pixels under a list of triangles by way of a smaller working copy. BlurUnder clips the
 * triangles' bounding box, marks the covered pixels, then runs Reduce, the alternating box passes
 * and Expand, in that order. Reduce sets the width, height and pixels that the later steps use,
 * and the passes swap pixels with spare so that pixels holds the latest result. The buffers are
 * members reused between calls, so one object can work on only one blur at a time.
 */
#include "platform/render/ImageBlur.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/render/Texture.h"

namespace platform {
namespace {

constexpr int kPasses = 3;
// A blur is worked out on a copy reduced until its box radius there is about kSmallestReducedRadius pixels,
// but never more than kLargestReduction times.
constexpr int kSmallestReducedRadius = 2;
// Reduce sums a whole block in 16 bits per channel, which limits this to 16: 17 * 17 * 255 = 73695
// would overflow into the neighbouring channel.
constexpr int kLargestReduction = 8;
constexpr int kChannels = 4;
constexpr unsigned kShift = 24;
// The first and third byte of a pixel word: two channels with room to grow above each.
constexpr std::uint32_t kEvenChannels = 0x00FF00FFU;

// Fixed-point 1 / window: (sum * scale) >> kShift is the window's mean, rounded.
std::uint64_t MeanScale(int radius) {
    const auto window = 2 * static_cast<std::uint64_t>(radius) + 1;
    // Rounded up: radius 2 has a window of 5 and gives 3355444 rather than 3355443.2. A window
    // full of 255 still comes out as 255 in Mean.
    return ((std::uint64_t{1} << kShift) + window - 1) / window;
}

// Adding half of the divisor before the shift rounds to nearest: with a window of 5, a sum of 7
// gives 1 and a sum of 8 gives 2. The scale must come from MeanScale for the same window that was
// summed.
std::uint8_t Mean(std::uint32_t sum, std::uint64_t scale) {
    return static_cast<std::uint8_t>(
        std::min<std::uint64_t>((sum * scale + (std::uint64_t{1} << (kShift - 1))) >> kShift, 255));
}

// Marks the pixels of one row whose centre lies inside the triangle (corners in pixels of the image).
void CoverRow(const Vec2* triangle, float centreY, int x0, std::uint8_t* row, int width) {
    float from = std::numeric_limits<float>::max();
    float to = std::numeric_limits<float>::lowest();
    for (int e = 0; e < 3; ++e) {
        const Vec2 p = triangle[e];
        const Vec2 q = triangle[(e + 1) % 3];
        // Skips edges that do not cross the row's centre line. Horizontal edges always fall here,
        // so the division below never has a zero divisor.
        if ((p.y <= centreY) == (q.y <= centreY)) continue;
        const float x = p.x + (centreY - p.y) * (q.x - p.x) / (q.y - p.y);
        from = std::min(from, x);
        to = std::max(to, x);
    }
    if (from > to) return;
    // Takes the centres from "from" up to but not including "to". With x0 = 10, from = 10.2 and to
    // = 13.5, first is ceil(-0.3) = 0 and last is ceil(3.0) = 3, so the centres 10.5, 11.5 and
    // 12.5 are marked.
    const int first = std::max(0, static_cast<int>(std::ceil(from - static_cast<float>(x0) - 0.5F)));
    const int last = std::min(width, static_cast<int>(std::ceil(to - static_cast<float>(x0) - 0.5F)));
    for (int j = first; j < last; ++j) row[j] = 1;
}

std::uint32_t Load(const std::uint8_t* pixel) {
    std::uint32_t value = 0;
    // Copying the bytes avoids any alignment demand on the pixel address. Results are stored the
    // same way, so each channel returns to its own byte.
    std::memcpy(&value, pixel, kChannels);
    return value;
}

// a + (b - a) * weight / 256 on all four channels of a pixel at once, two channels per multiplication.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    // Rounds both channels of a word. The weights add up to 256, so a channel reaches at most 255
    // * 256 + 128 = 65408 and never carries into the one above; weight must therefore stay within
    // 0 ... 256.
    constexpr std::uint32_t kHalf = 0x00800080U;
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t even =
        (((a & kEvenChannels) * keep + (b & kEvenChannels) * weight + kHalf) >> 8) & kEvenChannels;
    // The second and fourth bytes are shifted down to get the same headroom, then moved back up
    // when the halves are joined.
    const std::uint32_t odd =
        ((((a >> 8) & kEvenChannels) * keep + ((b >> 8) & kEvenChannels) * weight + kHalf) >> 8) &
        kEvenChannels;
    return even | (odd << 8);
}

// Copies the runs of covered pixels of one row.
void CopyCovered(const std::uint8_t* from, std::uint8_t* to, const std::uint8_t* mask, int width) {
    int x = 0;
    while (x < width) {
        if (mask[x] == 0) {
            ++x;
            continue;
        }
        // Finds the end of the run first, so that a run takes one memcpy instead of one per pixel.
        int end = x;
        while (end < width && mask[end] != 0) ++end;
        const auto offset = static_cast<std::size_t>(x) * kChannels;
        std::memcpy(to + offset, from + offset, static_cast<std::size_t>(end - x) * kChannels);
        x = end;
    }
}

}  // namespace

void ImageBlur::BlurUnder(Texture& image, std::span<const Vec2> corners, const Rect& clip, float radius) {
    const int boxRadius = static_cast<int>(std::lround(radius));
    // A radius below half a pixel rounds to 0 and leaves the image untouched.
    if (boxRadius <= 0 || corners.size() < 3) return;
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    // The box is rounded outwards to whole pixels, with x1 and y1 exclusive: a span from 3.4 to
    // 7.2 becomes pixels 3 to 7. Limiting it to the image keeps every later access to the area
    // inside the data.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::max(low.x, clip.x))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::max(low.y, clip.y))));
    const int x1 = std::min(image.Width(), static_cast<int>(std::ceil(std::min(high.x, clip.XMax()))));
    const int y1 = std::min(image.Height(), static_cast<int>(std::ceil(std::min(high.y, clip.YMax()))));
    if (x1 <= x0 || y1 <= y0) return;
    Area area;
    area.width = x1 - x0;
    area.height = y1 - y0;
    area.rowBytes = static_cast<std::size_t>(image.Width()) * kChannels;
    // Area row i (top first) is the image's data row (image height - y1 + i).
    area.data = image.MutableData() + static_cast<std::size_t>(image.Height() - y1) * area.rowBytes +
                static_cast<std::size_t>(x0) * kChannels;

    // Cleared on each call because the buffer is reused and CoverRow only ever writes ones;
    // overlapping triangles simply mark a pixel twice.
    covered.assign(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height), 0);
    for (int i = 0; i < area.height; ++i) {
        // Corners count y from the bottom while area rows run from the top. With y1 = 40, row 0
        // has its centre at 39.5.
        const float centreY = static_cast<float>(y1 - 1 - i) + 0.5F;
        std::uint8_t* row =
            covered.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(area.width);
        for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
            CoverRow(&corners[t], centreY, x0, row, area.width);
        }
    }

    // A wide blur keeps only coarse detail, so it is worked out on a smaller copy and scaled back up.
    const int factor = std::clamp(boxRadius / kSmallestReducedRadius, 1, kLargestReduction);
    // Reads the whole area before Expand writes any of it, so no blurred pixel feeds back into the
    // averages.
    Reduce(area, factor);
    // The radius shrinks with the copy: a radius of 20 gives a factor of 10, limited to 8, and a
    // reduced radius of 2.5, rounded to 3.
    const int reducedRadius = static_cast<int>(std::lround(radius / static_cast<float>(factor)));
    for (int pass = 0; pass < kPasses; ++pass) {
        BoxPassAcross(reducedRadius);
        BoxPassDown(reducedRadius);
    }
    Expand(area, factor);
}

void ImageBlur::Reduce(const Area& area, int factor) {
    // Rounded up so that leftover pixels get a block of their own: 21 pixels at factor 8 make 3
    // columns, the last averaging only 5. Blocks are thus never empty, and count below is never
    // zero.
    width = (area.width + factor - 1) / factor;
    height = (area.height + factor - 1) / factor;
    const auto reducedRowBytes = static_cast<std::size_t>(width) * kChannels;
    pixels.resize(reducedRowBytes * static_cast<std::size_t>(height));
    // The passes write into spare and swap, so both buffers must have the same size.
    spare.resize(pixels.size());
    for (int i = 0; i < height; ++i) {
        const int top = i * factor;
        const int blockRows = std::min(factor, area.height - top);
        for (int j = 0; j < width; ++j) {
            const int left = j * factor;
            const int blockColumns = std::min(factor, area.width - left);
            // Two channels to a 32-bit word, 16 bits each: at most 64 pixels of 255 fit.
            std::uint32_t even = 0;
            std::uint32_t odd = 0;
            for (int dy = 0; dy < blockRows; ++dy) {
                const std::uint8_t* source = area.data + static_cast<std::size_t>(top + dy) * area.rowBytes +
                                             static_cast<std::size_t>(left) * kChannels;
                for (int dx = 0; dx < blockColumns; ++dx) {
                    const std::uint32_t pixel = Load(source + static_cast<std::size_t>(dx) * kChannels);
                    even += pixel & kEvenChannels;
                    odd += (pixel >> 8) & kEvenChannels;
                }
            }
            const auto count = static_cast<std::uint32_t>(blockRows * blockColumns);
            // Takes the low 16 bits as one channel's sum and rounds to nearest; shifting the word
            // by 16 first selects the other channel.
            auto mean = [count](std::uint32_t sum) { return ((sum & 0xFFFFU) + count / 2) / count; };
            const std::uint32_t pixel =
                mean(even) | (mean(even >> 16) << 16) | (mean(odd) << 8) | (mean(odd >> 16) << 24);
            std::memcpy(pixels.data() + static_cast<std::size_t>(i) * reducedRowBytes +
                            static_cast<std::size_t>(j) * kChannels,
                        &pixel, kChannels);
        }
    }
}

// Scales the working copy back up by linear interpolation, first across into wide, then down one
// area row at a time. Only covered pixels reach the image, so the rest of the bounding box keeps
// its bytes.
void ImageBlur::Expand(const Area& area, int factor) {
    const auto reducedRowBytes = static_cast<std::size_t>(width) * kChannels;
    // Where each pixel's centre falls in the reduced copy: the two neighbours and the second one's weight
    // (of 256).
    auto place = [factor](int at, int size, int& first, int& second, std::uint32_t& weight) {
        // Converts between pixel centres. At factor 8, pixel 4 falls at 4.5 / 8 - 0.5 = 0.0625,
        // between reduced pixels 0 and 1 with weight 16; pixel 0 falls at -0.4375 and is clamped
        // to reduced pixel 0.
        const float reduced = (static_cast<float>(at) + 0.5F) / static_cast<float>(factor) - 0.5F;
        const float clamped = std::clamp(reduced, 0.0F, static_cast<float>(size - 1));
        first = static_cast<int>(clamped);
        // At the far edge both neighbours are the last pixel, which avoids reading past the copy.
        second = std::min(first + 1, size - 1);
        weight = static_cast<std::uint32_t>(std::lround((clamped - static_cast<float>(first)) * 256.0F));
    };
    // Column positions are the same for every row, so they are worked out once.
    columns.resize(static_cast<std::size_t>(area.width));
    for (int x = 0; x < area.width; ++x) {
        Column& column = columns[static_cast<std::size_t>(x)];
        int first = 0;
        int second = 0;
        place(x, width, first, second, column.weight);
        column.first = static_cast<std::size_t>(first) * kChannels;
        column.second = static_cast<std::size_t>(second) * kChannels;
    }
    // Across once per row of the working copy, then up and down for every row of the area.
    const auto areaRowBytes = static_cast<std::size_t>(area.width) * kChannels;
    wide.resize(areaRowBytes * static_cast<std::size_t>(height));
    for (int r = 0; r < height; ++r) {
        const std::uint8_t* source = pixels.data() + static_cast<std::size_t>(r) * reducedRowBytes;
        std::uint8_t* target = wide.data() + static_cast<std::size_t>(r) * areaRowBytes;
        for (int x = 0; x < area.width; ++x) {
            const Column& column = columns[static_cast<std::size_t>(x)];
            const std::uint32_t pixel =
                Blend(Load(source + column.first), Load(source + column.second), column.weight);
            std::memcpy(target + static_cast<std::size_t>(x) * kChannels, &pixel, kChannels);
        }
    }
    line.resize(areaRowBytes);
    // Plain pointers: byte stores could alias the vectors' own fields, which would keep the loop scalar.
    std::uint8_t* blended = line.data();
    const std::uint8_t* scaled = wide.data();
    for (int y = 0; y < area.height; ++y) {
        int upperRow = 0;
        int lowerRow = 0;
        std::uint32_t down = 0;
        place(y, height, upperRow, lowerRow, down);
        const std::uint8_t* upper = scaled + static_cast<std::size_t>(upperRow) * areaRowBytes;
        const std::uint8_t* lower = scaled + static_cast<std::size_t>(lowerRow) * areaRowBytes;
        for (int x = 0; x < area.width; ++x) {
            const std::size_t offset = static_cast<std::size_t>(x) * kChannels;
            const std::uint32_t pixel = Blend(Load(upper + offset), Load(lower + offset), down);
            std::memcpy(blended + offset, &pixel, kChannels);
        }
        std::uint8_t* target = area.data + static_cast<std::size_t>(y) * area.rowBytes;
        const std::uint8_t* mask =
            covered.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(area.width);
        CopyCovered(blended, target, mask, area.width);
    }
}

// Keeps a running sum per channel, so the work per pixel does not grow with the radius. With
// radius 1 and values 10, 20, 30, the first sum is 10 + 10 + 20 = 40; adding 30 and dropping the
// repeated 10 gives 60, a mean of 20 for the second pixel.
void ImageBlur::BoxPassAcross(int radius) {
    const std::uint64_t scale = MeanScale(radius);
    const auto rowBytes = static_cast<std::size_t>(width) * kChannels;
    for (int i = 0; i < height; ++i) {
        const std::uint8_t* source = pixels.data() + static_cast<std::size_t>(i) * rowBytes;
        std::uint8_t* target = spare.data() + static_cast<std::size_t>(i) * rowBytes;
        auto at = [&](int x) {
            // Positions beyond either end repeat the edge pixel, so the window always holds 2 *
            // radius + 1 values, as the scale expects.
            return source + static_cast<std::size_t>(std::clamp(x, 0, width - 1)) * kChannels;
        };
        std::uint32_t sum[kChannels] = {};
        for (int k = -radius; k <= radius; ++k) {
            for (int c = 0; c < kChannels; ++c) sum[c] += at(k)[c];
        }
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* entering = at(x + radius + 1);
            const std::uint8_t* leaving = at(x - radius);
            for (int c = 0; c < kChannels; ++c) {
                // Written to spare because the source pixel is still needed when it leaves the
                // window; writing in place would subtract a blurred value.
                target[x * kChannels + c] = Mean(sum[c], scale);
                sum[c] += entering[c];
                sum[c] -= leaving[c];
            }
        }
    }
    pixels.swap(spare);
}

// Same running sum as the pass across, but kept for every byte column at once, so that memory is
// walked row by row instead of jumping a row for each pixel.
void ImageBlur::BoxPassDown(int radius) {
    const std::uint64_t scale = MeanScale(radius);
    const auto rowBytes = static_cast<std::size_t>(width) * kChannels;
    auto row = [&](int y) {
        return pixels.data() + static_cast<std::size_t>(std::clamp(y, 0, height - 1)) * rowBytes;
    };
    sums.assign(rowBytes, 0);
    // Fills the window centred on row 0; the rows above the top all count as row 0.
    for (int k = -radius; k <= radius; ++k) {
        const std::uint8_t* source = row(k);
        for (std::size_t b = 0; b < rowBytes; ++b) sums[b] += source[b];
    }
    for (int y = 0; y < height; ++y) {
        std::uint8_t* target = spare.data() + static_cast<std::size_t>(y) * rowBytes;
        const std::uint8_t* entering = row(y + radius + 1);
        const std::uint8_t* leaving = row(y - radius);
        for (std::size_t b = 0; b < rowBytes; ++b) {
            // The mean is taken before the window moves on, so sums still describes the window
            // centred on row y.
            target[b] = Mean(sums[b], scale);
            sums[b] += entering[b];
            sums[b] -= leaving[b];
        }
    }
    pixels.swap(spare);
}

}  // namespace platform
