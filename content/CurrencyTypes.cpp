/*
 * Builds each currency record on first call and returns the same object, at the same address,
 * afterwards.
 */
#include "content/CurrencyTypes.h"

namespace kro::content {

const Common::CurrencyType& MoneyType() {
    static const Common::CurrencyType money{"Money", nullptr, nullptr};
    return money;
}

const Common::CurrencyType& GemType() {
    static const Common::CurrencyType gem{"Gem", nullptr, nullptr};
    return gem;
}

}  // namespace kro::content
