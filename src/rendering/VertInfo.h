// VertInfo - one baked vertex of one animation sample: deformed position,
// normal and tangent (the tangent's handedness is dropped). Tightly packed,
// 36 bytes, the record layout of the bakers' "Info" buffer; records are
// ordered sample by sample and, within a sample, by vertex index.
#pragma once

#include "platform/core/Math.h"

namespace Tessel {

struct VertInfo {
    platform::Vec3 position{0, 0, 0};
    platform::Vec3 normal{0, 0, 0};
    platform::Vec3 tangent{0, 0, 0};
};

static_assert(sizeof(VertInfo) == 36, "VertInfo is the 36-byte record the texture kernel reads");

}  // namespace Tessel
