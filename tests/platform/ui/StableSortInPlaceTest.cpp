/*
 * Checks the in-place sort against std::stable_sort on a handful of lists. Every number is paired
 * with its starting position, which the comparison ignores, so two equal numbers that change
 * places make the results differ.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/ui/StableSortInPlace.h"

namespace {

// A draw order and the position the element had before sorting, so that the order of equals shows.
using Item = std::pair<int, int>;

// {3, 1, 3} becomes (3,0), (1,1), (3,2).
std::vector<Item> Numbered(const std::vector<int>& orders) {
    std::vector<Item> items;
    for (std::size_t i = 0; i < orders.size(); ++i) items.emplace_back(orders[i], static_cast<int>(i));
    return items;
}

TEST(StableSortInPlaceTest, OrdersLikeTheStandardStableSort) {
    const std::vector<std::vector<int>> cases = {
        {}, {7}, {1, 2, 3, 4}, {4, 3, 2, 1}, {2, 2, 2}, {3, 1, 3, 1, 2, 1}, {0, -5, 9, -5, 0, 9, 0},
    };
    // Looks at the order alone. The pair's own operator< would also compare positions and put
    // equals right even after an unstable sort.
    const auto byOrder = [](const Item& a, const Item& b) { return a.first < b.first; };
    for (const std::vector<int>& orders : cases) {
        std::vector<Item> expected = Numbered(orders);
        std::stable_sort(expected.begin(), expected.end(), byOrder);
        std::vector<Item> sorted = Numbered(orders);
        platform::StableSortInPlace(sorted.begin(), sorted.end(), byOrder);
        EXPECT_EQ(sorted, expected) << "list of " << orders.size();
    }
}

}  // namespace
