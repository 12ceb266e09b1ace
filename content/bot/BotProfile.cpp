#include "content/bot/BotProfile.h"

#include <array>
#include <cstdlib>

namespace kro::bot {
namespace {

constexpr std::array<std::string_view, 3> kNames{"novice", "average", "expert"};

// A human needs about a third of a second to see a threat and move the thumb; the novice takes longer.
// The novice's pull towards the enemies is small on purpose: from -0.15 on it fails the first floor more
// often than it clears it. The expert steers by its own look ahead (ExpertSteering), so the push does
// not apply to it; fetching pickups within 6 units (the handgun's reach) cleared more last floors over
// 48 runs than within 4 or 9.
constexpr std::array<BotProfile, 3> kProfiles{{
    {.kind = BotKind::Novice,
     .enemyPushScale = -0.12F,
     .reactionSeconds = 0.5F,
     .purchasesPerVisit = 1,
     .rerollsPerVisit = 0},
    {.kind = BotKind::Average},
    {.kind = BotKind::Expert,
     .pickupReach = 6.0F,
     .rerollsPerVisit = 4,
     .weighsOffers = true,
     .tradesWeapons = true},
}};

BotKind& Current() noexcept {
    static BotKind kind = BotKind::Average;
    return kind;
}

}  // namespace

const BotProfile& ProfileFor(BotKind kind) noexcept {
    return kProfiles.at(static_cast<std::size_t>(kind));
}

std::optional<BotKind> ParseBotKind(std::string_view name) noexcept {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<BotKind>(i);
    }
    return std::nullopt;
}

std::string_view BotKindName(BotKind kind) noexcept {
    return kNames.at(static_cast<std::size_t>(kind));
}

const BotProfile& CurrentProfile() noexcept {
    return ProfileFor(Current());
}

void SetCurrentProfile(BotKind kind) noexcept {
    Current() = kind;
}

}  // namespace kro::bot
