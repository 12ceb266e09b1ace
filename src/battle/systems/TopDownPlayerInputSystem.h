// TopDownPlayerInputSystem - the floating stick: the point where a touch
// began is the stick's centre, the direction from it to the finger is the
// player's walking direction (screen right = world +x, screen up = world +z).
//
// Event-driven (no per-frame work). Any displacement gives a full-length
// direction; there is no dead zone and the centre never follows the finger.
// Directions are written only while gameStat.playable.
#pragma once

#include "framework/battle/AGameSystem.h"
#include "platform/core/Math.h"

namespace kro::Battle {

class TopDownPlayerInputSystem : public AGameSystem {
public:
    void SetupEvents() override;

    void MoveInputStart(platform::Vec3 position);
    void MoveInput(platform::Vec3 position);
    void MoveInputEnd(platform::Vec3 position);

    // The world direction for a finger at `position` on a stick centred at `centre` (zero when they
    // coincide).
    [[nodiscard]] static platform::Vec3 StickDirection(const platform::Vec3& centre,
                                                       const platform::Vec3& position);

private:
    void WriteDirection(const platform::Vec3& direction);

    platform::Vec3 touchPos{0, 0, 0};
};

}  // namespace kro::Battle
