// BotProfile - the kind of player the headless bot stands for.
//
// The pilots read the process's profile when a scene is entered and let it
// shade what they do; the profile never adds randomness of its own, so a
// seed still reproduces a run exactly for every profile.
//   novice  - reacts late (it re-aims the stick only a few times a second),
//             is drawn towards the enemies around it, buys the first weapon
//             it can afford once a visit and never rerolls.
//   average - the bot as it always played: keeps away from close enemies,
//             buys whatever it can afford and place, rerolls a little.
//   expert  - reacts every frame and looks a moment ahead: of the directions
//             open to it, it walks the one that keeps it farthest from the
//             crowd closing in, out of the chargers' marked lanes and away from
//             the arena's edge (ExpertSteering); walks over to the pickups lying
//             near whenever no enemy is close and to heals (when hurt) and wings
//             unless an enemy is at its heels; buys the offer that adds most
//             damage or speed per coin first (ShopValue) and none that adds
//             nothing, rerolls up to four times a visit when nothing more is
//             worth buying, parks a weapon for a moment when that lets a cramped offer onto the grid
//             and the weapon fits back beside it, and only when a better offer
//             finds no room otherwise parks a weapon in the temporary slot or
//             sells one a higher tier of the same kind replaced.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kro::bot {

enum class BotKind { Novice = 0, Average = 1, Expert = 2 };

struct BotProfile {
    BotKind kind = BotKind::Average;
    // Scales the battle pilot's push away from close enemies: below 0 it walks into them.
    float enemyPushScale = 1.0F;
    // Seconds between two changes of the stick's direction; 0 re-aims every frame.
    float reactionSeconds = 0.0F;
    // World units within which the bot walks over to a pickup when no enemy is near; 0 never does.
    float pickupReach = 0.0F;
    int purchasesPerVisit = 1000;  // a bound, not a goal
    int rerollsPerVisit = 2;
    // Buy the offer that adds most to the backpack per coin first (ShopValue), never one adding nothing.
    bool weighsOffers = false;
    bool tradesWeapons = false;  // park and sell what a better weapon replaces
};

[[nodiscard]] const BotProfile& ProfileFor(BotKind kind) noexcept;
[[nodiscard]] std::optional<BotKind> ParseBotKind(std::string_view name) noexcept;
[[nodiscard]] std::string_view BotKindName(BotKind kind) noexcept;

// The profile the pilots of this process play with (average until set).
[[nodiscard]] const BotProfile& CurrentProfile() noexcept;
void SetCurrentProfile(BotKind kind) noexcept;

}  // namespace kro::bot
