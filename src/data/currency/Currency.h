// Currency - an amount the player gathers (money, gem, experience), capped at
// maxGet, and the short form every currency display shows.
//
// The battle keeps one per kind in its GameStat for a floor; the title shows
// the lasting gem total with the same short form. Events pass a Currency by
// pointer, so listeners change the floor's own amount.
#pragma once

#include <string>

namespace kro::Common {

class Currency {
public:
    static constexpr int kDefaultMaxget = 999999999;

    Currency() = default;
    explicit Currency(int initialAmount) : currentAmount(initialAmount) {}

    int currentAmount = 0;
    int maxGet = kDefaultMaxget;

    // Below 1000 the plain number; else tenths of thousands ("1.2K") or of millions ("12.3M"),
    // rounded half to even.
    [[nodiscard]] static std::string TranslateShortAmount(int number);
    [[nodiscard]] std::string TranslateShortAmount() const { return TranslateShortAmount(currentAmount); }

    friend bool operator==(const Currency&, const Currency&) = default;
};

}  // namespace kro::Common
