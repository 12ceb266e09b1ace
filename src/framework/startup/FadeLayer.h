// FadeLayer - the full-screen overlay that covers a scene while it starts
// and while it leaves.
//
// A behaviour on the overlay object; its canvasGroup's alpha is the cover
// (1 opaque, 0 clear). ForceOverlay covers at once; FadeOut and FadeIn are
// sequences the scene's entry behaviour waits for: each starts from the
// current alpha and moves it linearly to 1 or 0 over the period, counting
// the frame time. After FadeIn the overlay object is inactive.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Sequence.h"

namespace platform {
class CanvasGroup;
}

namespace Tessel {

class FadeLayer : public platform::ClonedComponent<FadeLayer, platform::Behaviour> {
public:
    platform::CanvasGroup* canvasGroup = nullptr;

    void ForceOverlay();
    [[nodiscard]] platform::Sequence FadeOut(float period);
    [[nodiscard]] platform::Sequence FadeIn(float period);

    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Sequence Fade(float period, float target);
};

}  // namespace Tessel
