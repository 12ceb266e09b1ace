// VertexAnimationBake - what both vertex-animation bakers share: the size
// and names of a clip's three textures, turning a baked pose into records,
// and handing the records to the texture kernel.
//
// Sizes: width = the smallest power of two >= the vertex count; height
// (frames) = the smallest power of two >= trunc(clip length / 0.05 s). So a
// 1500-vertex mesh gives 2048 texels across, a 1.0 s clip 32 rows and a
// 0.8 s clip 16. Names: "{object}.{clip}.posTex", ".normTex", ".tangentTex".
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rendering/HalfTexture.h"
#include "rendering/KernelProgram.h"
#include "rendering/VertInfo.h"

namespace platform {
class Mesh;
class SceneObject;
class SkinnedMeshRenderer;
}  // namespace platform

namespace Tessel {

// The three textures of one baked clip.
struct BakedClipTextures {
    std::string clipName;
    int frames = 0;  // texture rows
    std::shared_ptr<HalfTexture> position;
    std::shared_ptr<HalfTexture> normal;
    std::shared_ptr<HalfTexture> tangent;
};

namespace VertexAnimationBake {

inline constexpr float kSampleStep = 0.05F;  // seconds between samples before rounding up

// 1 for n <= 1.
[[nodiscard]] int NextPowerOfTwo(int n);
[[nodiscard]] int FramesFor(float clipLength);
[[nodiscard]] std::string TextureName(std::string_view objectName, std::string_view clipName,
                                      std::string_view suffix);
// Three cleared textures of NextPowerOfTwo(vertexCount) x frames.
[[nodiscard]] BakedClipTextures CreateTextures(std::string_view objectName, std::string_view clipName,
                                               int vertexCount, int frames);
// The first skinned mesh renderer on the object or below it, nullptr when none.
[[nodiscard]] platform::SkinnedMeshRenderer* FindSkinnedRenderer(const platform::SceneObject& object);
// One record per vertex of the pose, in vertex order (missing normals or tangents give zero vectors).
void AppendRecords(const platform::Mesh& pose, std::vector<VertInfo>& records);
// Uploads the records, binds them and the textures to the kernel, dispatches
// (vertexCount / group x + 1) x (frames / group y + 1) x 1 groups and
// releases the buffer. False, with a log line, when the program cannot run.
bool WriteTextures(KernelProgram& program, std::span<const VertInfo> records, int vertexCount,
                   BakedClipTextures& textures);

}  // namespace VertexAnimationBake
}  // namespace Tessel
