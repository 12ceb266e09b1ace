/*
 * Reroll prices come from the downloaded list if present, else from the stored one, and the lookup
 * clamps the level into that list.
 */
#include "data/master/ShopPriceData.h"

#include <algorithm>
#include <stdexcept>

#include "data/master/DownloadedMasterData.h"

namespace kro::Common {

std::span<const int> ShopPriceData::priceDatas() const {
    const auto* downloaded = DownloadedMasterData::Current();
    if (downloaded != nullptr && downloaded->loadedRerollPrices) return *downloaded->loadedRerollPrices;
    return _priceDatas;
}

int ShopPriceData::GetPrice(int level) const {
    const std::span<const int> prices = priceDatas();
    // Must precede the clamp, whose upper bound would be -1 for an empty list.
    if (prices.empty()) throw std::logic_error("ShopPriceData has no reroll prices");
    // With three prices, level 0 gives index 0 and level 5 gives index 2.
    const int last = static_cast<int>(prices.size()) - 1;
    return prices[static_cast<std::size_t>(std::clamp(level - 1, 0, last))];
}

}  // namespace kro::Common
