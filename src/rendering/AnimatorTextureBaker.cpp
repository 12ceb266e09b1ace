/*
 * Runs the bake as a sequence, since the controller poses the skeleton only in the frame step:
 * each Play is followed by a one-frame wait before a pose is read. The renderer and controller
 * pointers live on across those waits, so both components have to stay on the object until the
 * bake is finished.
 */
#include "rendering/AnimatorTextureBaker.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Tessel {

void AnimatorTextureBaker::OnStart() {
    StartSequence(BakeIE());
}

platform::Sequence AnimatorTextureBaker::BakeIE() {
    platform::SkinnedMeshRenderer* renderer = PrepareBake("AnimatorTextureBaker");
    if (renderer == nullptr) co_return;
    auto* controller = Object().GetComponent<platform::AnimationController>();
    if (controller == nullptr) {
        platform::Log::Error("AnimatorTextureBaker '" + Object().name +
                             "': no animation controller on the object; nothing is baked");
        MarkFinished();
        co_return;
    }
    const int vertexCount = renderer->sharedMesh->VertexCount();
    for (const platform::AnimationClip* clip : controller->Clips()) {
        if (clip == nullptr) continue;
        const int frames = VertexAnimationBake::FramesFor(clip->length);
        BakedClipTextures textures =
            VertexAnimationBake::CreateTextures(Object().name, clip->name, vertexCount, frames);
        RestoreStartPose();
        controller->Play(clip->name);
        // At speed 0 the state holds the time given to Play, so the frame that passes before
        // sampling does not carry it further.
        controller->speed = 0;
        co_yield platform::Wait::NextFrame();
        for (int k = 0; k <= frames; ++k) {
            // With 4 frames the times are 0, 0.25, 0.5, 0.75 and 1; the casts prevent integer
            // division, which would give 0 until the last step.
            controller->Play(clip->name, 0, static_cast<float>(k) / static_cast<float>(frames));
            co_yield platform::Wait::NextFrame();
            SamplePose(*renderer);
        }
        FinishClip(std::move(textures), vertexCount);
    }
    MarkFinished();
}

}  // namespace Tessel
