// ATextureBaker - the base of the two vertex-animation bakers: their fields
// (the texture-writing program infoTexGen and the playback shader's name,
// which baking itself never reads) and their results.
//
// A baker bakes once, when its object starts, into bakedClips (one entry per
// clip, in clip order) and then reports IsFinished(). Every clip is baked
// from the skeleton's pose at the start of baking: a bone one clip leaves
// turned and the next does not animate goes back to where it was, so no clip
// carries another's pose. Storing the textures
// and making a playback material are the content pipeline's business (kro
// bake writes them as files). A copied baker copies the fields, not the
// results.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Mesh.h"
#include "rendering/KernelProgram.h"
#include "rendering/VertexAnimationBake.h"

namespace Tessel {

class ATextureBaker : public platform::Behaviour {
public:
    std::shared_ptr<KernelProgram> infoTexGen;
    std::string playShader;

    [[nodiscard]] const std::vector<BakedClipTextures>& BakedClips() const noexcept { return bakedClips; }
    [[nodiscard]] bool IsFinished() const noexcept { return finished; }

protected:
    ATextureBaker() = default;
    ATextureBaker(const ATextureBaker& other)
        : Behaviour(other), infoTexGen(other.infoTexGen), playShader(other.playShader) {}

    // The skinned renderer to bake, or nullptr (with a log line naming what is missing) when baking cannot
    // start. Keeps the skeleton's current pose as the pose every clip starts from.
    [[nodiscard]] platform::SkinnedMeshRenderer* PrepareBake(const char* bakerName);
    // Puts every placement node below the object back into the pose kept by PrepareBake.
    void RestoreStartPose();
    // Bakes the renderer's current pose into the scratch mesh and appends its records.
    void SamplePose(const platform::SkinnedMeshRenderer& renderer);
    // Writes the records gathered since the last call into the clip's textures and keeps them.
    void FinishClip(BakedClipTextures textures, int vertexCount);
    void MarkFinished() noexcept { finished = true; }

private:
    struct NodePose {
        platform::Transform* node;
        platform::Vec3 position;
        platform::Quat rotation;
        platform::Vec3 scale;
    };

    void KeepPose(platform::Transform& node);

    std::vector<NodePose> startPose;
    std::vector<BakedClipTextures> bakedClips;
    std::vector<VertInfo> records;
    platform::Mesh scratch;  // receives each baked pose
    bool finished = false;
};

}  // namespace Tessel
