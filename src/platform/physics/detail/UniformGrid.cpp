/*
 * Sorts boxes into x and z cells kept as one flat array, so that a query reads a few short runs of
 * indices. The order is Clear, Add for each box, Build, then any number of queries; a query after
 * Add without Build would read the cells of the old set. Height is ignored and cells are coarse,
 * so a hit is only a candidate for the caller to test.
 */
#include "platform/physics/detail/UniformGrid.h"

#include <algorithm>
#include <cmath>

namespace platform::physics_detail {
namespace {

// Reached at 4096 boxes (64 * 64); beyond that cells get fuller, not more numerous.
constexpr int kMaxCellsPerAxis = 64;
constexpr int kLargeSpan = 4;  // boxes wider than this many cells go to the list every query sees

}  // namespace

void UniformGrid::Reserve(int boxCount) {
    const auto count = static_cast<size_t>(boxCount);
    boxes.reserve(count);
    spans.reserve(count);
    large.reserve(count);
    stamps.reserve(count);
    // A box that is not large spans at most kLargeSpan cells along each axis.
    cellItems.reserve(count * kLargeSpan * kLargeSpan);
    cellStart.reserve(static_cast<size_t>(kMaxCellsPerAxis) * kMaxCellsPerAxis + 1);
    cursor.reserve(static_cast<size_t>(kMaxCellsPerAxis) * kMaxCellsPerAxis);
}

// Cells, spans and stamps stay as they are until Build overwrites them.
void UniformGrid::Clear() {
    boxes.clear();
    large.clear();
}

void UniformGrid::Add(const btVector3& min, const btVector3& max) {
    boxes.push_back(Box{min, max});
}

UniformGrid::CellSpan UniformGrid::CellsOf(const btVector3& min, const btVector3& max) const {
    // Clamped before the conversion, so that far-away boxes land in the border cells.
    auto cellOf = [this](float value, float origin, int count) {
        const float cell = std::clamp((value - origin) * inverseCell, 0.0F, static_cast<float>(count - 1));
        return static_cast<int>(cell);
    };
    return CellSpan{cellOf(min.x(), originX, columns), cellOf(min.z(), originZ, rows),
                    cellOf(max.x(), originX, columns), cellOf(max.z(), originZ, rows)};
}

void UniformGrid::Build() {
    // Every box starts with the current stamp. Query raises the stamp before comparing, so no box
    // counts as visited, and the counter can run on across builds.
    stamps.assign(boxes.size(), stamp);
    if (boxes.empty()) return;
    btVector3 low = boxes.front().min;
    btVector3 high = boxes.front().max;
    for (const Box& box : boxes) {
        low.setMin(box.min);
        high.setMax(box.max);
    }
    // About one box per cell along each axis for evenly spread boxes.
    const float width = std::max(high.x() - low.x(), high.z() - low.z());
    // For 100 boxes over an area of 50 by 20 the side is 10 and a cell 5 wide, which gives 10
    // columns and 4 rows.
    const int side = std::clamp(static_cast<int>(std::ceil(std::sqrt(static_cast<float>(boxes.size())))), 1,
                                kMaxCellsPerAxis);
    // The lower limit keeps the division below finite when all boxes lie on one point.
    const float cell = std::max(width / static_cast<float>(side), 1e-3F);
    inverseCell = 1.0F / cell;
    originX = low.x();
    originZ = low.z();
    columns =
        std::clamp(static_cast<int>(std::ceil((high.x() - low.x()) * inverseCell)), 1, kMaxCellsPerAxis);
    rows = std::clamp(static_cast<int>(std::ceil((high.z() - low.z()) * inverseCell)), 1, kMaxCellsPerAxis);

    cellStart.assign(static_cast<size_t>(columns * rows) + 1, 0);
    // Each box's cells are worked out once: both passes below walk them.
    spans.clear();
    for (const Box& box : boxes) spans.push_back(CellsOf(box.min, box.max));
    auto forEachCell = [this](const CellSpan& span, auto&& use) {
        for (int z = span.z0; z <= span.z1; ++z) {
            for (int x = span.x0; x <= span.x1; ++x) use(z * columns + x);
        }
    };
    auto isLarge = [](const CellSpan& span) {
        // Both ends are inclusive: cells 2 to 5 are four cells and stay in the grid, 2 to 6 are
        // five and count as large.
        return span.x1 - span.x0 >= kLargeSpan || span.z1 - span.z0 >= kLargeSpan;
    };
    for (const CellSpan& span : spans) {
        // Counts go one place to the right, so that the sum below turns them into starts: counts
        // 2, 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5. Cell c then owns the items from
        // cellStart[c] up to cellStart[c + 1].
        if (!isLarge(span)) forEachCell(span, [this](int c) { ++cellStart[static_cast<size_t>(c) + 1]; });
    }
    for (size_t c = 1; c < cellStart.size(); ++c) cellStart[c] += cellStart[c - 1];
    cellItems.resize(static_cast<size_t>(cellStart.back()));
    // The write positions advance as items are placed, so they are a copy: Query still needs the
    // starts.
    cursor.assign(cellStart.begin(), cellStart.end() - 1);
    for (size_t i = 0; i < spans.size(); ++i) {
        // Must be the same test as in the counting pass, or items would run past the room counted
        // for their cell.
        if (isLarge(spans[i])) {
            large.push_back(static_cast<int>(i));
            continue;
        }
        forEachCell(spans[i], [&](int c) {
            cellItems[static_cast<size_t>(cursor[static_cast<size_t>(c)]++)] = static_cast<int>(i);
        });
    }
}

}  // namespace platform::physics_detail
