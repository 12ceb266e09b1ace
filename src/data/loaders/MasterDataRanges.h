// MasterDataRanges - the sense checks of the master sheets: the range every
// tuned number must lie in before the game takes it.
//
// The ranges are wide on purpose (a designer may try ten times the shipped
// value); they exist to refuse what cannot be meant - a floor that never
// ends, an enemy that is dead on arrival, a weight that is negative - at
// load time, with sheet, row and cell, instead of a game that hangs or
// crashes later. assets/master/NOTES.md repeats them for the designer; keep
// the two together.
#pragma once

namespace kro::Common {

template <class T>
struct Range {
    T low;
    T high;
    [[nodiscard]] constexpr bool Holds(T value) const noexcept { return value >= low && value <= high; }
};

namespace MasterRanges {

inline constexpr Range<int> kHitPoints{1, 10'000'000};
inline constexpr Range<float> kMoveSpeed{0.0F, 100.0F};
inline constexpr Range<int> kAttackPower{0, 1'000'000};
inline constexpr Range<int> kRewardPerKill{0, 1'000'000};  // money and experience of a tier
inline constexpr Range<float> kTierMultiplier{0.01F, 1000.0F};
inline constexpr Range<int> kSpawnCount{1, 1000};
inline constexpr Range<float> kSecondsInFloor{0.0F, 3600.0F};  // spawn times
inline constexpr Range<float> kBattleTime{1.0F, 3600.0F};
inline constexpr Range<float> kRotateAmount{-3600.0F, 3600.0F};
inline constexpr Range<int> kLevelRequire{1, 1'000'000'000};
inline constexpr Range<int> kPrice{0, 1'000'000'000};  // items, rerolls, upgrade levels
inline constexpr Range<int> kLotteryWeight{0, 1'000'000};
inline constexpr Range<float> kGunPower{-1'000'000.0F, 1'000'000.0F};

}  // namespace MasterRanges

}  // namespace kro::Common
