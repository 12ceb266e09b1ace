// The floor bar takes the top 150 units of the screen; the currency row sits
// right under it and the experience row under that, so the three read as one
// block and leave the arena free. The level-up banner under them pops (a
// short shrink from large) each time it is shown again: its controller
// starts over whenever the object becomes active.
#include "content/battle/BattleHud.h"

#include <memory>
#include <string>

#include "battle/ui/CommonBar.h"
#include "battle/ui/PlayerExperienceUI.h"
#include "content/CurrencyTypes.h"
#include "content/battle/UiParts.h"
#include "data/currency/CurrencyContent.h"
#include "data/currency/CurrencyUI.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationController.h"
#include "platform/animation/AnimationControllerData.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/StackLayout.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace kro::content::battle {
namespace {

// The anchor is a fraction of the parent, here the middle of its top edge, so the rows hung from
// it take negative y offsets to move down into the screen.
constexpr platform::Vec2 kTop{0.5F, 1.0F};
constexpr platform::Vec2 kLeft{0.0F, 0.5F};
// Opaque: the arena scrolls under the HUD, and a see-through strip lets barrels and trees show through it.
constexpr platform::Rgba kRowColour{0.16F, 0.19F, 0.16F, 1.0F};
constexpr platform::Rgba kBadgeColour{1.0F, 0.85F, 0.25F, 1.0F};
constexpr float kBadgePopScale = 1.6F;
constexpr float kBadgePopTime = 0.3F;  // seconds

// The controller data is built by the lambda on the first call and kept in a static, so later
// calls return the same object. It is shared through a pointer to const because a change made for
// one badge would show on the others.
std::shared_ptr<const platform::AnimationControllerData> BadgePop() {
    static const std::shared_ptr<const platform::AnimationControllerData> data = [] {
        auto clip = std::make_shared<platform::AnimationClip>();
        clip->name = "LevelUpPop";
        clip->length = kBadgePopTime;
        clip->loop = false;
        // The two empty lists leave position and rotation without keys, so the clip touches scale
        // alone: 1.6 at 0 s down to 1 at 0.3 s. The last key must stay at 1, or the badge would
        // come to rest at the wrong size.
        clip->tracks.push_back(
            {"", {}, {}, {{0, {kBadgePopScale, kBadgePopScale, 1}}, {kBadgePopTime, {1, 1, 1}}}});
        platform::AnimationStateData pop;
        pop.name = "Pop";
        pop.loop = false;
        pop.clip = std::move(clip);
        platform::AnimationLayerData layer;
        layer.states = {pop};
        auto made = std::make_shared<platform::AnimationControllerData>();
        made->name = "LevelUpBadge";
        made->layers = {layer};
        return std::shared_ptr<const platform::AnimationControllerData>(std::move(made));
    }();
    return data;
}

// The bar is centred 420 from the row's left edge and is 760 wide, so it covers 40 to 800 and
// leaves the right end of the 1080 wide row to the caption.
Battle::CommonBar& AddExperienceBar(platform::SceneObject& row) {
    platform::UiRect& rect = AddRect(row, "ExpBar", kLeft, {760, 36}, {420, 0});
    AddImage(rect, {0.1F, 0.1F, 0.15F, 0.85F});
    auto& bar = rect.Object().AddComponent<Battle::CommonBar>();
    bar.root = &rect;
    // The trailing slider is created before the main fill, which makes it the earlier sibling;
    // swapping the two calls changes which one is drawn over the other.
    bar.animateFill = &AddBarSlider(rect, "Trailing", {0.75F, 0.95F, 1.0F, 1.0F});
    bar.mainFill = &AddBarSlider(rect, "Fill", {0.25F, 0.55F, 1.0F, 1.0F});
    bar.fillAnimSpeed = 3.0F;
    bar.SetValue(0.0F);
    return bar;
}

}  // namespace

// The amount box is laid out to clear the icon: in the 260 wide root the icon covers 8 to 72,
// while the box is centred at 0.6 * 260 = 156 and covers 71 to 241. The returned component belongs
// to the new object under the parent, so the reference is good for as long as that object lives.
kro::Common::CurrencyContent& AddCurrencyCounter(platform::SceneObject& parent, std::string_view name,
                                                 platform::Vec2 anchor, platform::Vec2 position,
                                                 platform::Rgba iconColour) {
    platform::UiRect& root = AddRect(parent, name, anchor, {260, 80}, position);
    auto& content = root.Object().AddComponent<kro::Common::CurrencyContent>();
    content.root = &root;
    content.iconImage = &AddImage(AddRect(root.Object(), "Icon", kLeft, {64, 64}, {40, 0}), iconColour);
    content.amountText = &AddLabel(AddRect(root.Object(), "Amount", {0.6F, 0.5F}, {170, 80}), "0", 52,
                                   platform::Rgba::White());
    return content;
}

// Across the 1080 wide row the anchors keep the parts apart: money is centred at about 184 (54 to
// 314), floor gems at 486 (356 to 616), the caption at 707 (647 to 767) and the total at 907 (777
// to 1037). Widening one part means moving its neighbours.
kro::Common::CurrencyUI& AddCurrencyHud(platform::SceneObject& canvas) {
    auto& currency = canvas.AddComponent<kro::Common::CurrencyUI>();
    platform::UiRect& row = AddRect(canvas, "CurrencyRow", kTop, {1080, 100}, {0, -200});
    AddImage(row, kRowColour);
    // The counters are keyed by the address of the currency type, not by a name, so MoneyType()
    // has to yield the same object here as in MakeBattleResources.
    currency.uis.Add(&MoneyType(),
                     &AddCurrencyCounter(row.Object(), "Money", {0.17F, 0.5F}, {0, 0}, kMoneyColour));
    currency.uis.Add(&GemType(), &AddCurrencyCounter(row.Object(), "Gem", {0.45F, 0.5F}, {0, 0}, kGemColour));
    AddLabel(AddRect(row.Object(), "TotalCaption", {0.655F, 0.5F}, {120, 60}), "TOTAL", 30,
             {0.8F, 0.8F, 0.85F, 1.0F});
    // The total is a second gem display, and the gem key already leads to the floor's counter, so
    // it gets a field of its own.
    currency.outGameGemUI = &AddCurrencyCounter(row.Object(), "GemTotal", {0.84F, 0.5F}, {0, 0}, kGemColour);
    return currency;
}

Battle::PlayerExperienceUI& AddExperienceHud(platform::SceneObject& canvas) {
    auto& experience = canvas.AddComponent<Battle::PlayerExperienceUI>();
    // This row is centred 285 below the top and 70 high, so it covers 250 to 320 and starts
    // exactly where the currency row (150 to 250) ends.
    platform::UiRect& row = AddRect(canvas, "ExperienceRow", kTop, {1080, 70}, {0, -285});
    AddImage(row, kRowColour);
    experience.expBar = &AddExperienceBar(row.Object());

    AddLabel(AddRect(row.Object(), "Caption", kLeft, {200, 60}, {930, 0}), "EXP", 34,
             {0.75F, 0.9F, 1.0F, 1.0F});

    // A banner under the HUD, inside the screen, saying what a level brings: tiles to unlock in the backpack.
    platform::UiRect& badge = AddRect(canvas, "LevelUp", kTop, {1000, 70}, {0, -360});
    AddImage(badge, kRowColour);
    badge.Object().AddComponent<platform::AnimationController>(BadgePop());
    // The stack places the three labels in a line, so their order of creation is the reading
    // order. Their widths of 230, 80 and 420 with two gaps of 16 come to 762, which fits the 1000
    // wide badge.
    auto& stack = badge.Object().AddComponent<platform::StackLayout>();
    stack.axis = platform::StackAxis::Horizontal;
    stack.spacing = 16;
    AddLabel(AddRect(badge.Object(), "Label", kLeft, {230, 60}), "LEVEL UP!", 40, kBadgeColour);
    experience.levelUpAmountText =
        &AddLabel(AddRect(badge.Object(), "Amount", kLeft, {80, 60}), "", 44, platform::Rgba::White());
    AddLabel(AddRect(badge.Object(), "Meaning", kLeft, {420, 60}), "unlock in the backpack", 32,
             {0.85F, 0.85F, 0.9F, 1.0F});
    badge.Object().SetActive(false);
    // This is the whole badge, not one label, so showing or hiding it takes the backdrop, the
    // count and the other words along.
    experience.levelUpText = &badge;
    return experience;
}

}  // namespace kro::content::battle
