// AnimationTextureBaker - bakes every clip of the object's clip player into
// vertex-animation textures, all at once when the object starts.
//
// For each clip state in order: put the skeleton back into its starting
// pose, play it, create its three textures, and for
// k = 0 ... frames - 1 set the state's time to k x length / frames, sample
// the clip, bake the skinned pose; then one dispatch of infoTexGen writes
// the clip's records. See ATextureBaker for the results.
#pragma once

#include "rendering/ATextureBaker.h"

namespace Tessel {

class AnimationTextureBaker : public platform::ClonedComponent<AnimationTextureBaker, ATextureBaker> {
protected:
    void OnStart() override;
};

}  // namespace Tessel
