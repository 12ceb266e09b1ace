// Test helpers for Union: the pattern class is only declared here, so the
// holders below are copied and destroyed where the value's class is unknown,
// as the master records do with battle types.
#pragma once

#include "data/common/Union.h"

namespace uniontest {

class Pattern;

struct Holder {
    Tessel::Common::Union<Pattern> pattern;
};

Holder MakeShotHolder(int shots);  // a holder of a concrete pattern
int Shots(const Holder& holder);   // -1 when empty
void SetShots(Holder& holder, int shots);
const void* Address(const Holder& holder);
int LivePatterns();  // patterns constructed and not yet destroyed

}  // namespace uniontest
