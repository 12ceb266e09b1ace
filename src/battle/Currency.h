// Currency - an amount the player gathers during a floor (money, gem,
// experience), capped at maxGet. Lives in GameStat for one floor; events pass
// it by pointer, so listeners change the floor's own amount.
#pragma once

namespace kro::Battle {

class Currency {
public:
    static constexpr int DEFAULT_MAXGET = 999999999;

    Currency() = default;
    explicit Currency(int initialAmount) : currentAmount(initialAmount) {}

    int currentAmount = 0;
    int maxGet = DEFAULT_MAXGET;

    friend bool operator==(const Currency&, const Currency&) = default;
};

}  // namespace kro::Battle
