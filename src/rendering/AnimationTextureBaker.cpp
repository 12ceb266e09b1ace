/*
 * Bakes all clips in one blocking loop inside OnStart, because the clip player can be sampled at a
 * chosen time without waiting for a frame. The base class keeps the start pose, the records and
 * the results, while this code picks each sample's time and keeps the calls in order.
 */
#include "rendering/AnimationTextureBaker.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Tessel {

void AnimationTextureBaker::OnStart() {
    platform::SkinnedMeshRenderer* renderer = PrepareBake("AnimationTextureBaker");
    if (renderer == nullptr) return;
    auto* player = Object().GetComponent<platform::ClipPlayer>();
    if (player == nullptr) {
        platform::Log::Error("AnimationTextureBaker '" + Object().name +
                             "': no clip player on the object; nothing is baked");
        MarkFinished();
        return;
    }
    const int vertexCount = renderer->sharedMesh->VertexCount();
    for (std::size_t i = 0; i < player->States().size(); ++i) {
        const std::string clipName = player->States()[i].Name();
        RestoreStartPose();
        // A clip that does not play is skipped, so BakedClips can hold fewer entries than the
        // player has states.
        if (!player->Play(clipName)) continue;
        platform::ClipState& state = player->States()[i];
        const float length = state.Length();
        const int frames = VertexAnimationBake::FramesFor(length);
        BakedClipTextures textures =
            VertexAnimationBake::CreateTextures(Object().name, clipName, vertexCount, frames);
        for (int k = 0; k < frames; ++k) {
            // A clip of 2 s with 4 frames is sampled at 0, 0.5, 1 and 1.5 s; the end itself is
            // left out.
            state.time = static_cast<float>(k) * length / static_cast<float>(frames);
            player->Sample();
            SamplePose(*renderer);
        }
        FinishClip(std::move(textures), vertexCount);
    }
    player->Stop();
    MarkFinished();
}

}  // namespace Tessel
