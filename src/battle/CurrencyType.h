// CurrencyType - the battle's currency kinds are the shared currency asset
// (the title's gem display is keyed by the same type).
#pragma once

#include "data/currency/CurrencyType.h"

namespace kro::Battle {

using Common::CurrencyType;

}  // namespace kro::Battle
