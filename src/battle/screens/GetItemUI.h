// GetItemUI - the result screen's panel of gems earned in this battle. Set up
// with the lasting gem total from before the battle's gems were added
// (beforeGemAmount); on show it states the difference. Pressing restart runs
// GemGetAnimationIE: up to 10 gem icons burst out of gemEarnImage and are
// pulled into gemUI's icon, and gemUI's number rises in steps as they land.
//
// Sequences of this panel run on the engine's per-behaviour scheduler (the
// result canvas waits for them); the icon flights count the engine's frame
// time and are stepped by the animation itself.
#pragma once

#include "battle/screens/AContentRoot.h"
#include "platform/core/Sequence.h"

namespace platform {
class TextLabel;
class UiImage;
}  // namespace platform

namespace kro::Common {
class CurrencyContent;
}  // namespace kro::Common

namespace kro::Battle {

class GetItemUI : public platform::ClonedComponent<GetItemUI, AContentRoot>, public IResultCanvasContentRoot {
public:
    static constexpr int kMaxGemIcons = 10;
    static constexpr float kGemIconMoveTime = 1.0F;          // seconds
    static constexpr float kGemIconSpreadDistance = 300.0F;  // canvas units

    platform::UiRect* getGemRoot = nullptr;
    platform::UiImage* gemEarnImage = nullptr;  // cloned for every flying icon
    platform::TextLabel* gemEarnText = nullptr;
    kro::Common::CurrencyContent* gemUI = nullptr;  // the icons fly to its icon; its number counts up

    [[nodiscard]] bool ShouldActivate(SystemBaseItems& systemBaseItems) override;
    void SetupContentUI(SystemBaseItems& systemBaseItems) override;
    void OnShow(SystemBaseItems& systemBaseItems) override;

    [[nodiscard]] platform::Sequence GemGetAnimationIE(float delayInterval, float endWait);
    [[nodiscard]] int BeforeGemAmount() const noexcept { return beforeGemAmount; }

    void RemapReferences(const platform::CloneMap& map) override;

private:
    // One icon's flight; each MoveNext is one frame of engine frame time.
    platform::Sequence GemIconMoveIE(const platform::UiImage& gemIconBase, float moveTime,
                                     float spreadDistance, float delay);

    int beforeGemAmount = 0;
    bool activated = false;  // SetupContentUI ran: beforeGemAmount is the total before this battle
};

}  // namespace kro::Battle
