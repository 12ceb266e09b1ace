// The battle's money, gem and experience displays, as the data editor would
// have laid them out in the 1080 x 1920 reference: under the floor bar at
// the top, a row with the floor's money, the floor's gems and the lasting
// gem total; under it the experience bar with its level-up badge. The
// battle's canvas builder makes the canvases and has them filled here; the
// result screens reuse the currency counter for their gem totals.
#pragma once

#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Rgba.h"

namespace platform {
class SceneObject;
}  // namespace platform

namespace kro::Common {
class CurrencyContent;
class CurrencyUI;
}  // namespace kro::Common

namespace kro::Battle {
class PlayerExperienceUI;
}  // namespace kro::Battle

namespace kro::content::battle {

inline constexpr platform::Rgba kMoneyColour{1.0F, 0.8F, 0.2F, 1.0F};
inline constexpr platform::Rgba kGemColour{0.45F, 0.85F, 1.0F, 1.0F};

// An icon and its amount ("0" until a system shows one), anchored at `anchor` of the parent.
kro::Common::CurrencyContent& AddCurrencyCounter(platform::SceneObject& parent, std::string_view name,
                                                 platform::Vec2 anchor, platform::Vec2 position,
                                                 platform::Rgba iconColour);
// Fills a canvas with one counter per currency kind of the game and the lasting gem total.
kro::Common::CurrencyUI& AddCurrencyHud(platform::SceneObject& canvas);
// Fills a canvas with the experience bar and the level-up badge (hidden until the first level-up)
// with its count.
kro::Battle::PlayerExperienceUI& AddExperienceHud(platform::SceneObject& canvas);

}  // namespace kro::content::battle
