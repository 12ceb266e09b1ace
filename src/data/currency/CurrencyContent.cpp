/*
 * Moves a displayed number toward a real amount frame by frame, keeping the fractional position in
 * currentViewedAmount and the start of the count in prevAmount.
 */
#include "data/currency/CurrencyContent.h"

#include <cmath>
#include <cstdlib>

#include "data/currency/Currency.h"
#include "platform/core/CloneMap.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace kro::Common {

void CurrencyContent::SetText(int amount) {
    if (amountText != nullptr) amountText->text = Currency::TranslateShortAmount(amount);
}

void CurrencyContent::ShowAt(int amount) {
    currentViewedAmount = static_cast<float>(amount);
    prevAmount = amount;
    SetText(amount);
}

void CurrencyContent::CountTowards(int amount, float deltaTime) {
    const auto target = static_cast<float>(amount);
    if (currentViewedAmount == target) return;
    // prevAmount stays fixed during the count, which keeps the speed constant: from 100 to 300
    // with a deltaTime of 0.25 the step is 50, so four calls arrive.
    const float step = static_cast<float>(std::abs(amount - prevAmount)) * deltaTime;
    const float gap = target - currentViewedAmount;
    // Landing exactly on the target avoids overshooting and lets the equality test above end the
    // count.
    if (std::abs(gap) <= step) {
        currentViewedAmount = target;
    } else {
        currentViewedAmount += gap > 0 ? step : -step;
    }
    SetText(static_cast<int>(currentViewedAmount));
    if (currentViewedAmount == target) prevAmount = amount;
}

void CurrencyContent::RemapReferences(const platform::CloneMap& map) {
    map.RemapInPlace(root);
    map.RemapInPlace(iconImage);
    map.RemapInPlace(amountText);
}

}  // namespace kro::Common
