/*
 * Covers and uncovers the scene by driving the canvas group's alpha. FadeOut and FadeIn share one
 * sequence that differs only in its target; the object is activated when that sequence first runs,
 * not when it is created.
 */
#include "framework/startup/FadeLayer.h"

#include <algorithm>

#include "platform/core/CloneMap.h"
#include "platform/core/FrameClock.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"

namespace Tessel {

void FadeLayer::ForceOverlay() {
    Object().SetActive(true);
    if (canvasGroup != nullptr) canvasGroup->alpha = 1.0F;
}

platform::Sequence FadeLayer::FadeOut(float period) {
    return Fade(period, 1.0F);
}

platform::Sequence FadeLayer::FadeIn(float period) {
    return Fade(period, 0.0F);
}

platform::Sequence FadeLayer::Fade(float period, float target) {
    Object().SetActive(true);
    float t = 0;
    // Without a canvas group nothing is drawn, but the sequence still waits out the period and
    // switches the object.
    const float start = canvasGroup != nullptr ? canvasGroup->alpha : target;
    while (t <= period) {
        // Time is added before the alpha is set, so the first step already moves: 0.1 of a 0.5
        // period gives progress 0.2.
        t += platform::FrameClock::DeltaTime();
        // A zero period reaches the target in its first step (clamp of t / 0 gives 1).
        const float progress = period > 0 ? std::clamp(t / period, 0.0F, 1.0F) : 1.0F;
        if (canvasGroup != nullptr) canvasGroup->alpha = start + (target - start) * progress;
        co_yield platform::Wait::NextFrame();
    }
    if (canvasGroup != nullptr) canvasGroup->alpha = target;
    // The exact comparison works because FadeIn passes the literal 0.
    if (target == 0.0F) Object().SetActive(false);
}

void FadeLayer::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(canvasGroup);
}

}  // namespace Tessel
