/*
 * Measures the gems a battle earned as the growth of the saved total, then plays that growth as
 * icons flying to the counter. SetupContentUI must run before the battle's gems enter the save,
 * and OnShow and the animation after it, because both subtract the amount remembered at set-up
 * from the current total. GemGetAnimationIE owns the icon flights, steps each one once per frame
 * and raises the counter whenever one finishes.
 */
#include "battle/screens/GetItemUI.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/GameStat.h"
#include "battle/screens/Ease.h"
#include "data/currency/CurrencyContent.h"
#include "data/save/SaveData.h"
#include "framework/battle/SystemBaseItems.h"
#include "platform/core/CloneMap.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace kro::Battle {
namespace {

int SavedGems() {
    return SaveDataOf().gem;
}

int BattleGems(const SystemBaseItems& systemBaseItems) {
    // No gem entry in the battle's currencies counts as 0 gems, which keeps the panel inactive.
    const auto element = systemBaseItems.gameStat->currencies.GetElement(Resources().currencyTYpe_Gem);
    return element ? element->value.currentAmount : 0;
}

float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

// A random direction on the screen plane; x and y each uniform in -1 ... 1, then normalised.
platform::Vec2 RandomSpreadDirection() {
    platform::Vec2 direction{platform::Random::Range(-1.0F, 1.0F), platform::Random::Range(-1.0F, 1.0F)};
    // Both components can come out 0, and dividing by that length would give no valid direction,
    // so the icon then goes right.
    const float length = glm::length(direction);
    return length > 0.0F ? direction / length : platform::Vec2{1.0F, 0.0F};
}

}  // namespace

bool GetItemUI::ShouldActivate(SystemBaseItems& systemBaseItems) {
    return BattleGems(systemBaseItems) > 0;
}

void GetItemUI::SetupContentUI(SystemBaseItems& systemBaseItems) {
    // The baseline for every later difference; a second call after the gems were saved would bring
    // the difference to 0.
    beforeGemAmount = SavedGems();
    activated = true;
    if (BattleGems(systemBaseItems) <= 0 && getGemRoot != nullptr) getGemRoot->Object().SetActive(false);
}

void GetItemUI::OnShow(SystemBaseItems& /*systemBaseItems*/) {
    if (gemEarnText != nullptr) gemEarnText->text = std::to_string(SavedGems() - beforeGemAmount);
}

platform::Sequence GetItemUI::GemGetAnimationIE(float delayInterval, float endWait) {
    // A panel never set up saw no gems earned: without this the whole lasting total (measured from
    // a before-amount of 0) would fly in as if this battle had earned it.
    const int diff = activated ? SavedGems() - beforeGemAmount : 0;
    // With nothing to show the sequence ends here, without the closing wait of endWait.
    if (diff <= 0 || gemEarnImage == nullptr) co_return;
    const int icons = std::min(diff, kMaxGemIcons);
    std::vector<platform::Sequence> flights;
    flights.reserve(static_cast<std::size_t>(icons));
    for (int i = 0; i < icons; ++i) {
        // Icon i starts i intervals late: at an interval of 0.1 the third icon waits 0.2 seconds.
        flights.push_back(GemIconMoveIE(*gemEarnImage, kGemIconMoveTime, kGemIconSpreadDistance,
                                        delayInterval * static_cast<float>(i)));
    }
    while (!flights.empty()) {
        // Backwards, because erasing flight i shifts only flights already stepped this frame;
        // going forwards would skip the next one.
        for (int i = static_cast<int>(flights.size()) - 1; i >= 0; --i) {
            if (flights[static_cast<std::size_t>(i)].MoveNext()) continue;
            flights.erase(flights.begin() + i);
            // Whole numbers: a float fraction of the landed icons truncates to one step too few (3 gems
            // counted 0, 1, 3).
            const auto landed = static_cast<std::int64_t>(icons) - static_cast<std::int64_t>(flights.size());
            if (gemUI != nullptr) {
                // Starting at 100 with 25 gems and 10 icons, the first landing shows 102 (2.5 cut
                // to 2), the fourth 110 and the tenth exactly 125. The product is 64-bit because
                // diff times landed can exceed an int.
                gemUI->SetText(static_cast<int>(beforeGemAmount + std::int64_t{diff} * landed / icons));
            }
        }
        if (!flights.empty()) co_yield platform::Wait::NextFrame();
    }
    co_yield platform::Wait::Seconds(endWait);
}

platform::Sequence GetItemUI::GemIconMoveIE(const platform::UiImage& gemIconBase, float moveTime,
                                            float spreadDistance, float delay) {
    for (float waited = 0.0F; waited < delay; waited += platform::FrameClock::DeltaTime()) co_yield nullptr;
    platform::SceneObject& icon = platform::Instantiate(gemIconBase.Object(), gemIconBase.Object().Parent());
    icon.SetActive(true);
    auto* rect = icon.GetComponent<platform::UiRect>();
    const platform::Vec3 p0 = icon.GetTransform().Position();
    // The direction has length 1, so each icon bursts out the full spreadDistance whatever its
    // angle.
    const platform::Vec3 spreadEnd = p0 + platform::Vec3(RandomSpreadDirection() * spreadDistance, 0.0F);
    const platform::Vec2 size0 = rect != nullptr ? rect->Size() : platform::Vec2{0, 0};
    // Without a counter icon the flight falls back to its own start position and size, so the icon
    // bursts out and returns.
    const platform::UiRect* counterIcon = gemUI != nullptr && gemUI->iconImage != nullptr
                                              ? gemUI->iconImage->Object().GetComponent<platform::UiRect>()
                                              : nullptr;
    const EaseDefinition& ease = Resources().easeDef;
    // A moveTime of 0 skips the loop, so the division by it below never sees 0.
    for (float elapsed = 0.0F; elapsed < moveTime; elapsed += platform::FrameClock::DeltaTime()) {
        const float t = elapsed / moveTime;
        // Read again every frame, so the icon still heads for the counter if that moves during the
        // flight.
        const platform::Vec3 home =
            counterIcon != nullptr ? counterIcon->Object().GetTransform().Position() : p0;
        const platform::Vec2 homeSize = counterIcon != nullptr ? counterIcon->Size() : size0;
        const platform::Vec3 spread = p0 + (spreadEnd - p0) * Clamp01(Ease(ease.easeOut, t));
        const float pull = Clamp01(Ease(ease.easeInOut, t));
        const platform::Vec3 homing = p0 + (home - p0) * pull;
        // Blends two paths by plain progress: at t = 0 the icon is on the outward path, at 0.5
        // halfway between both, and near 1 almost wholly on the path to the counter. That bends
        // the burst into a homing curve without a jump.
        icon.GetTransform().SetPosition(spread + (homing - spread) * Clamp01(t));
        if (rect != nullptr) rect->SetSize(size0 + (homeSize - size0) * pull);
        co_yield nullptr;
    }
    icon.SetActive(false);
}

void GetItemUI::RemapReferences(const platform::CloneMap& map) {
    AContentRoot::RemapReferences(map);
    map.RemapInPlace(getGemRoot);
    map.RemapInPlace(gemEarnImage);
    map.RemapInPlace(gemEarnText);
    map.RemapInPlace(gemUI);
}

}  // namespace kro::Battle
