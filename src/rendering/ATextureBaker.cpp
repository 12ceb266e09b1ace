/*
 * Gathers vertex records pose by pose and turns them into textures one clip at a time, holding the
 * state the derived bakers share. PrepareBake must succeed first; then each clip needs
 * RestoreStartPose, one SamplePose per sample and a closing FinishClip. The records list carries
 * the samples from SamplePose to FinishClip.
 */
#include "rendering/ATextureBaker.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Tessel {

platform::SkinnedMeshRenderer* ATextureBaker::PrepareBake(const char* bakerName) {
    const auto fail = [&](const std::string& what) -> platform::SkinnedMeshRenderer* {
        platform::Log::Error(std::string(bakerName) + " '" + Object().name + "': " + what +
                             "; nothing is baked");
        // A failed start also counts as finished, so code polling IsFinished does not wait for
        // ever.
        MarkFinished();
        return nullptr;
    };
    if (!infoTexGen) return fail("no infoTexGen program is set");
    platform::SkinnedMeshRenderer* renderer = VertexAnimationBake::FindSkinnedRenderer(Object());
    if (renderer == nullptr) return fail("no skinned mesh renderer on the object or below it");
    if (!renderer->sharedMesh || renderer->sharedMesh->VertexCount() == 0) {
        return fail("the skinned mesh renderer has no vertices");
    }
    startPose.clear();
    KeepPose(GetTransform());
    return renderer;
}

void ATextureBaker::KeepPose(platform::Transform& node) {
    // The list holds bare pointers, so these nodes must stay alive until the last
    // RestoreStartPose.
    startPose.push_back({&node, node.localPosition, node.localRotation, node.localScale});
    for (platform::Transform* child : node.Children()) KeepPose(*child);
}

void ATextureBaker::RestoreStartPose() {
    for (const NodePose& pose : startPose) {
        pose.node->localPosition = pose.position;
        pose.node->localRotation = pose.rotation;
        pose.node->localScale = pose.scale;
    }
}

void ATextureBaker::SamplePose(const platform::SkinnedMeshRenderer& renderer) {
    renderer.BakePose(scratch);
    VertexAnimationBake::AppendRecords(scratch, records);
}

void ATextureBaker::FinishClip(BakedClipTextures textures, int vertexCount) {
    VertexAnimationBake::WriteTextures(*infoTexGen, records, vertexCount, textures);
    // Left in place, these records would come ahead of the next clip's own samples.
    records.clear();
    bakedClips.push_back(std::move(textures));
}

}  // namespace Tessel
