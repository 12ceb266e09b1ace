// VertexInfoKernel - the texture-writing program of the vertex-animation
// bakers (their infoTexGen): kernel "CSMain", thread groups of 8 x 8 x 1.
//
// Bindings: int "VertCount" (vertices per sample), buffer "Info" (VertInfo
// records, sample by sample) and the textures "OutPosition", "OutNormal",
// "OutTangent". Thread (v, k) writes record k * VertCount + v to texel
// (v, k) of each texture as (value, 1): alpha 1 marks a written texel, so a
// shader (or a preview) can tell baked texels from the cleared rest. Threads
// past the vertex count, past the last record or past the textures' rows
// write nothing.
#pragma once

#include <memory>

#include "rendering/KernelProgram.h"

namespace Tessel {

inline constexpr const char* kVertexInfoKernel = "CSMain";
inline constexpr const char* kVertCountBinding = "VertCount";
inline constexpr const char* kInfoBinding = "Info";
inline constexpr const char* kOutPosition = "OutPosition";
inline constexpr const char* kOutNormal = "OutNormal";
inline constexpr const char* kOutTangent = "OutTangent";

[[nodiscard]] std::shared_ptr<KernelProgram> MakeVertexInfoProgram();

}  // namespace Tessel
