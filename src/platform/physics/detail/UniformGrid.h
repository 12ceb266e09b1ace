// UniformGrid - a flat grid on the ground plane (x and z) over a set of boxes,
// rebuilt on demand, answering "which boxes may overlap this box". Boxes that
// span many cells (a floor) sit in a list every query visits. Engine-internal.
// Its buffers only grow, so a warm grid allocates nothing.
#pragma once

#include <LinearMath/btVector3.h>

#include <vector>

namespace platform::physics_detail {

class UniformGrid {
public:
    // Room for this many boxes before any buffer grows.
    void Reserve(int boxCount);
    void Clear();
    void Add(const btVector3& min, const btVector3& max);
    void Build();

    // Calls visit(index) once for every added box (index in order of Add) whose cells meet the box.
    template <class Visit>
    void Query(const btVector3& min, const btVector3& max, Visit&& visit) {
        if (boxes.empty()) return;
        ++stamp;
        const CellSpan span = CellsOf(min, max);
        for (int z = span.z0; z <= span.z1; ++z) {
            for (int x = span.x0; x <= span.x1; ++x) {
                const int cell = z * columns + x;
                for (int i = cellStart[static_cast<size_t>(cell)];
                     i < cellStart[static_cast<size_t>(cell) + 1]; ++i) {
                    const int item = cellItems[static_cast<size_t>(i)];
                    if (stamps[static_cast<size_t>(item)] == stamp) continue;
                    stamps[static_cast<size_t>(item)] = stamp;
                    visit(item);
                }
            }
        }
        for (int item : large) visit(item);
    }

private:
    struct Box {
        btVector3 min;
        btVector3 max;
    };
    struct CellSpan {
        int x0;
        int z0;
        int x1;
        int z1;
    };

    [[nodiscard]] CellSpan CellsOf(const btVector3& min, const btVector3& max) const;

    std::vector<Box> boxes;
    std::vector<CellSpan> spans;  // the cells of each box, as Build found them
    std::vector<int> large;
    std::vector<int> cellStart;
    std::vector<int> cellItems;
    std::vector<int> cursor;
    std::vector<unsigned> stamps;
    unsigned stamp = 0;
    float originX = 0;
    float originZ = 0;
    float inverseCell = 1;
    int columns = 1;
    int rows = 1;
};

}  // namespace platform::physics_detail
