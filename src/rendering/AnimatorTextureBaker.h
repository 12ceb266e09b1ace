// AnimatorTextureBaker - bakes every clip of the object's animation
// controller into vertex-animation textures, spreading the sampling over
// frames (the controller poses the skeleton in the frame step).
//
// When the object starts, a sequence takes the controller's clips in order;
// for each it creates the three textures, puts the skeleton back into its
// starting pose, plays the state named like the
// clip with the controller's speed at 0, waits a frame, and then for
// k = 0 ... frames plays the state at normalised time k / frames on layer 0,
// waits a frame and bakes the skinned pose. The records go to infoTexGen in
// one dispatch per clip; sample k = frames (the clip's end) lies past the
// last row and is not stored. See ATextureBaker for the results.
#pragma once

#include "platform/core/Sequence.h"
#include "rendering/ATextureBaker.h"

namespace Tessel {

class AnimatorTextureBaker : public platform::ClonedComponent<AnimatorTextureBaker, ATextureBaker> {
protected:
    void OnStart() override;

private:
    platform::Sequence BakeIE();
};

}  // namespace Tessel
