// ShopPriceData - the price of a paid shop reroll per reroll level (level 1
// is the first entry). The view prefers the debug tools' downloaded prices.
#pragma once

#include <span>
#include <vector>

namespace kro::Common {

class ShopPriceData {
public:
    std::vector<int> _priceDatas;

    [[nodiscard]] std::span<const int> priceDatas() const;
    // Entry clamp(level - 1, 0, count - 1): below 1 costs the first price, beyond the table the last.
    // An empty table is a data error and throws std::logic_error.
    [[nodiscard]] int GetPrice(int level) const;
};

}  // namespace kro::Common
