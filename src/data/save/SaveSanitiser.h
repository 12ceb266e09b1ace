// SaveSanitiser - the ranges a read save record must lie in, applied after
// SaveDocument has read it and before anyone plays it.
//
// A single value out of range is mended in place so that one bad field never
// costs the whole save: counts, money, gems and hit points below 0 become 0,
// the level below 1 becomes 1, the tutorial state is clamped to its steps.
// When the master data is given, the record is also held to it: a stage index
// or floor beyond the stage's floors is clamped, an upgrade level beyond its
// type's highest is lowered, an item whose ID no sheet knows is dropped and a
// parked item without a record is cleared. Every change is one note (member,
// old value, new value) for the caller to log. Pure function of its inputs.
#pragma once

#include <string>
#include <vector>

#include "data/save/SaveData.h"

namespace kro::Common {

class ResourcesData;

// Mends save in place; returns one note per changed value, empty when nothing changed.
[[nodiscard]] std::vector<std::string> SanitiseSaveData(SaveData& save, const ResourcesData* resources);

}  // namespace kro::Common
