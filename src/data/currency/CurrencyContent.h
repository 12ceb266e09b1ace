// CurrencyContent - an icon with an amount in the short form, and the count
// that carries the shown number to a new amount in about one second.
//
// The battle's currency counters and the title's gem total are these. The
// owner calls CountTowards every frame with the real amount: the shown number
// moves at |amount - prevAmount| per second, so every change takes one
// second whatever its size, and prevAmount takes the amount once they meet.
#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class TextLabel;
class UiImage;
class UiRect;
}  // namespace platform

namespace kro::Common {

class CurrencyContent : public platform::ClonedComponent<CurrencyContent, platform::Behaviour> {
public:
    platform::UiRect* root = nullptr;
    platform::UiImage* iconImage = nullptr;
    platform::TextLabel* amountText = nullptr;
    float currentViewedAmount = 0;
    int prevAmount = 0;

    // Shows the amount in the short form.
    void SetText(int amount);
    // Shows the amount at once, without counting.
    void ShowAt(int amount);
    // One frame of the count toward amount.
    void CountTowards(int amount, float deltaTime);

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Common
