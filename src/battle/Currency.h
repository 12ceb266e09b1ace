// Currency - the battle's amounts are the shared game currency record (the
// title shows the lasting gem total with the same short form).
#pragma once

#include "data/currency/Currency.h"

namespace kro::Battle {

using Common::Currency;

}  // namespace kro::Battle
