// HitFlash - how a hit shows on the body it lands on: for the window after
// the hit the whole body is painted over in one bright colour, then shows its
// own colour again. The designer tunes the flash here: its colour (alpha is
// how much of the body's own colour is left under it) and how long an enemy
// shows it. An enemy's flash lasts exactly its window after a hit, during
// which no further hit lands, so the time is that window too.
#pragma once

#include "platform/render/Rgba.h"

namespace kro::content::battle {

// Near white reads on every enemy red, light or dark, and on the gunman's blue; the arena and its scenery
// are muted and never this light.
inline constexpr platform::Rgba kHitFlashColor{1.0F, 1.0F, 1.0F, 0.85F};
// Six frames at 60 per second: long enough to see, short enough that a stream of bullets reads as hits.
inline constexpr float kEnemyHitFlashSeconds = 0.1F;

}  // namespace kro::content::battle
