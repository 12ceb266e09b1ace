// RefusalShake - how a button that cannot act answers a tap: it shakes
// sideways for a moment and its own graphics flash red, so the player sees
// that the tap arrived and was refused. Put it on the button's object; it
// listens to the button's onRefused from its start. Times in seconds,
// distances in canvas units.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/render/Rgba.h"

namespace platform {

class UiGraphic;

class RefusalShake : public ClonedComponent<RefusalShake, Behaviour> {
public:
    float duration = 0.35F;
    float amplitude = 14.0F;
    Rgba flash{1.0F, 0.25F, 0.2F, 1.0F};

    void Play();
    [[nodiscard]] bool Playing() const noexcept { return elapsed >= 0; }

    void OnStart() override;
    void OnFrame(float deltaTime) override;

private:
    void Settle();

    float elapsed = -1;  // below 0: at rest
    Vec3 rest{0, 0, 0};
    std::vector<std::pair<UiGraphic*, Rgba>> colours;  // own graphics and their own colours
};

}  // namespace platform
