// MoneyRules - what a sale pays and what a purchase leaves, in money units.
// A sale pays a fifth of the item's price (rounded towards zero) plus the
// selling-price upgrade's amount; a purchase never drives money below 0.
#pragma once

#include <algorithm>

namespace kro::BackPack {

[[nodiscard]] constexpr int SalePrice(int itemPrice, int additionalSellingPrice) {
    return itemPrice / 5 + additionalSellingPrice;
}

[[nodiscard]] constexpr int MoneyAfterPurchase(int money, int price) {
    return std::max(0, money - price);
}

}  // namespace kro::BackPack
