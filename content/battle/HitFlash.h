// HitFlash - how a hit shows on the body it lands on: for the window after
// the hit the whole body is painted over in one colour, then shows its own
// colour again. The designer tunes the flash here: its colours (alpha is how
// much of the body the flash covers) and how long an enemy shows it. A flash
// lasts exactly the character's window after a hit, during which no further
// hit lands, so an enemy's flash time is that window too (the gunman's is his
// invincibility after a hit, kept with the rest of him).
#pragma once

#include "platform/render/Rgba.h"

namespace kro::content::battle {

// Near white reads on every enemy red, light or dark; the arena and its scenery are muted and never this
// light.
inline constexpr platform::Rgba kHitFlashColor{1.0F, 1.0F, 1.0F, 0.85F};
// The gunman only pales: his window is long and comes back at once in a crowd, so he keeps his blue and
// stays apart from the white-flashing enemies around him (a red flash turned him into an enemy pink). His
// red damage number and his bar tell him he was hurt.
inline constexpr platform::Rgba kGunmanHitFlashColor{1.0F, 1.0F, 1.0F, 0.4F};
// Six frames at 60 per second: long enough to see, short enough that a stream of bullets reads as hits.
inline constexpr float kEnemyHitFlashSeconds = 0.1F;

}  // namespace kro::content::battle
