/*
 * Plays a short timed shake and colour flash when the button reports a refusal. Every frame is
 * computed from the saved rest position and colours, not from the previous frame, so errors cannot
 * build up.
 */
#include "platform/ui/RefusalShake.h"

#include <cmath>
#include <numbers>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiWidget.h"

namespace platform {
namespace {

constexpr float kShakesPerSecond = 14.0F;

}  // namespace

void RefusalShake::OnStart() {
    if (auto* button = Object().GetComponent<Button>()) button->onRefused.AddListener([this] { Play(); });
}

void RefusalShake::Play() {
    // A tap during a shake only restarts the clock. Saving again here would take a mid-swing
    // offset and a half-red colour as the rest state.
    if (!Playing()) {
        rest = GetTransform().localPosition;
        colours.clear();
        for (const auto& component : Object().Components()) {
            if (auto* graphic = dynamic_cast<UiGraphic*>(component.get()))
                colours.emplace_back(graphic, graphic->color);
        }
    }
    elapsed = 0;
}

void RefusalShake::OnFrame(float deltaTime) {
    if (!Playing()) return;
    elapsed += deltaTime;
    // Tested before the division below, so a duration of 0 settles at once and fade stays above 0.
    if (elapsed >= duration) {
        Settle();
        return;
    }
    // Swing and flash die away linearly: at 0.175 of 0.35 seconds the reach is 7 of 14 units and
    // the colours are halfway back.
    const float fade = 1.0F - elapsed / duration;
    const float swing = std::sin(elapsed * kShakesPerSecond * 2.0F * std::numbers::pi_v<float>);
    GetTransform().localPosition = rest + Vec3(amplitude * swing * fade, 0, 0);
    for (auto& [graphic, colour] : colours) graphic->color = colour + (flash - colour) * fade;
}

void RefusalShake::Settle() {
    GetTransform().localPosition = rest;
    for (auto& [graphic, colour] : colours) graphic->color = colour;
    elapsed = -1;
}

}  // namespace platform
