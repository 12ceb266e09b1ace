// The game's currency kinds, one instance each for the process: the battle's
// counters, the title's gem total and the pickups all key by these.
#pragma once

#include "data/currency/CurrencyType.h"

namespace kro::content {

[[nodiscard]] const Common::CurrencyType& MoneyType();
[[nodiscard]] const Common::CurrencyType& GemType();

}  // namespace kro::content
