// StableSortInPlace - orders a short list (cameras, canvases: a handful each
// frame) keeping equal elements in the order they came, without the
// temporary buffer std::stable_sort takes from the heap on every call.
//
// Insertion sort: quadratic in the worst case, so meant for lists of tens of
// elements that are mostly in order already, as draw lists are from frame
// to frame. `less` is a strict weak ordering, as for the standard sorts.
#pragma once

#include <iterator>
#include <utility>

namespace platform {

template <typename Iterator, typename Less>
void StableSortInPlace(Iterator first, Iterator last, Less less) {
    if (first == last) return;
    for (Iterator next = std::next(first); next != last; ++next) {
        auto moving = std::move(*next);
        Iterator hole = next;
        // Only a strictly smaller element is passed over, so equal ones keep their order.
        for (Iterator before = std::prev(hole); less(moving, *before); --before) {
            *hole = std::move(*before);
            hole = before;
            if (before == first) break;
        }
        *hole = std::move(moving);
    }
}

}  // namespace platform
