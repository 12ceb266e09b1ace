/*
 * Builds the backpack scene's user interface on several root canvases and fills the view
 * components with pointers to the parts they drive. The game overlay is built first, then the
 * tutorial, then the fade layer, and the returned struct points at all three and at the price
 * panels. Draw orders settle what covers what: 0 for the game overlay, 10 for the tutorial, 11 for
 * NEXT. Parts shown on demand start inactive. The scene owns the objects, so the pointers are good
 * only while those objects live.
 */
#include "content/backpack/BackPackOverlay.h"

#include <string>

#include "content/backpack/BackPackKit.h"
#include "content/ui/FadeOverlay.h"
#include "content/ui/PointerSprites.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RefusalShake.h"

namespace kro::content::backpack {
namespace {

using platform::Rgba;
using platform::Vec2;

constexpr Rgba kPanel{0.08F, 0.08F, 0.12F, 0.75F};
constexpr Rgba kWhite{1, 1, 1, 1};
// The shop row holds three tags and the reroll button side by side on the narrowest screen.
constexpr Vec2 kPriceTagSize{180, 90};
// Side by side, three tags of 180 and this button of 140 take 680 units before any gaps.
constexpr Vec2 kRerollSize{140, 130};
// Buttons that cannot act now are clearly dim, their captions too.
constexpr Rgba kDisabledTint{0.45F, 0.45F, 0.5F, 0.8F};

platform::SceneObject& CanvasRoot(platform::Scene& scene, std::string name, int sortingOrder) {
    platform::SceneObject& root = scene.CreateObject(std::move(name));
    root.AddComponent<platform::Canvas>().drawOrder = sortingOrder;
    return root;
}

// For images that only decorate: a touch goes on to what lies beneath, such as the price tag under
// its cover.
void PassTouchesThrough(platform::UiImage& image) {
    image.catchesTouches = false;
}

// The component sits on a bare rectangle with the tag and the lock as siblings under it, so either
// can be hidden without the other. The index only makes the object's name unique: every panel
// starts at the parent's lower left corner, and they lie on top of one another until they are
// positioned.
BackPack::ShopContentUI& BuildPricePanel(platform::SceneObject& overlay, int index) {
    platform::UiRect& rect =
        AddUiRect(overlay, "PricePanel" + std::to_string(index), {0, 0}, {0, 0}, kPriceTagSize);
    // AddUiRect left the pivot at the anchor, the lower left corner. Centring it makes a position
    // given later mean the middle of the tag.
    rect.pivot = {0.5F, 0.5F};
    auto& panel = rect.Object().AddComponent<BackPack::ShopContentUI>();
    panel.rootTransform = &rect;
    platform::UiImage& tag = AddImage(rect.Object(), "PriceTag", {0.5F, 0.5F}, {0, 0}, kPriceTagSize, kWhite);
    // The listener keeps a reference to the panel, which must therefore live as long as the
    // button; it sits on the button's parent object.
    tag.Object().AddComponent<platform::Button>().onPress.AddListener([&panel] { panel.OnButtonDown(); });
    // A tag too dear to press shakes red when pressed; its cover goes with it.
    tag.Object().AddComponent<platform::RefusalShake>();
    panel.priceTagImage = &tag;
    panel.priceText = &AddText(tag.Object(), "PriceText", {0.5F, 0.5F}, {0, 0}, kPriceTagSize, "", 52);
    panel.priceText->color = {0.1F, 0.1F, 0.1F, 1};
    // Black at 0.55 alpha, blended the ordinary way, takes a white tag down to about 0.45 grey.
    platform::UiImage& cover =
        AddImage(tag.Object(), "PriceTagCover", {0.5F, 0.5F}, {0, 0}, kPriceTagSize, {0, 0, 0, 0.55F});
    PassTouchesThrough(cover);
    cover.Object().SetActive(false);
    panel.priceTagCover = &cover.Object();
    platform::UiImage& lock =
        AddImage(rect.Object(), "Lock", {0.5F, 0.5F}, {0, 0}, {90, 90}, {0.3F, 0.3F, 0.35F, 1});
    panel.lockButton = &lock.Object().AddComponent<platform::Button>();
    // Idle loops, while Locked plays its 0.4 seconds once, as its third value is false. The panels
    // share this one set of data by name.
    panel.lockAnimator =
        &AddController(lock.Object(), "BackPack/Lock", {{"Idle", 1}, {"Locked", 0.4F, false}});
    lock.Object().SetActive(false);
    panel.lockImage = &lock;
    return panel;
}

// Returns the view component and also appends the price panels to out, because they are children
// of the same overlay object.
BackPack::GamePlayUI& BuildGameOverlay(platform::Scene& scene, int shopSlots, BackPackOverlay& out) {
    platform::SceneObject& overlay = CanvasRoot(scene, "GamePlayOverlay", 0);
    auto& ui = overlay.AddComponent<BackPack::GamePlayUI>();

    platform::UiImage& money = AddImage(overlay, "MoneyPanel", {0, 1}, {40, -40}, {380, 110}, kPanel);
    ui.moneyRootAnimator =
        &AddController(money.Object(), "BackPack/CountUp", {{"Idle", 1}, {"CountUp", 0.3F, false}});
    ui.moneyText = &AddText(money.Object(), "MoneyText", {0.5F, 0.5F}, {0, 0}, {380, 110}, "0", 64);

    platform::UiImage& unlocks = AddImage(overlay, "UnlockCounter", {0.5F, 1}, {20, -40}, {300, 110}, kPanel);
    ui.unlockableNumbersRoot = &unlocks.Object();
    // Uses the same data name as the money panel, so the two state lists must stay equal: only the
    // list of the first call is used.
    ui.unlockableNumbersRootAnimator =
        &AddController(unlocks.Object(), "BackPack/CountUp", {{"Idle", 1}, {"CountUp", 0.3F, false}});
    // In the 300 wide panel this rectangle runs from 20 to 190 and the number's from 190 to 280,
    // so they meet without overlapping. Right alignment keeps the caption next to the number.
    AddText(unlocks.Object(), "Caption", {0, 0.5F}, {20, 0}, {170, 110}, "Unlocks:", 40).alignment =
        platform::TextAlignment::Right;
    ui.unlockableNumbersText = &AddText(unlocks.Object(), "Unlocks", {1, 0.5F}, {-20, 0}, {90, 110}, "0", 64);

    ui.fieldNumberText = &AddText(overlay, "FieldNumber", {1, 1}, {-40, -40}, {320, 110}, "FIELD 1", 56);

    // NEXT has a canvas of its own above the tutorial's mask: the mask dims everything but the way on.
    platform::SceneObject& nextCanvas = CanvasRoot(scene, "NextOverlay", 11);
    // This button is not under the overlay object, so hiding the overlay leaves it as it is; the
    // view component reaches it through this pointer.
    ui.nextButton =
        &AddButton(nextCanvas, "NextButton", {1, 0}, {-40, 60}, {320, 150}, {0.95F, 0.55F, 0.15F, 1}, "NEXT");
    ui.nextButton->Object().SetActive(false);

    // At the right edge of the shop row (the shop sets its height), beside the last price tag.
    ui.rerollButton =
        &AddButton(overlay, "RerollButton", {1, 0.5F}, {-10, 0}, kRerollSize, {0.3F, 0.6F, 0.9F, 1}, "");
    ui.rerollButton->disabledTint = kDisabledTint;
    ui.rerollButton->Object().AddComponent<platform::RefusalShake>();
    platform::SceneObject& reroll = ui.rerollButton->Object();
    ui.rerollButtonAnimator = &AddController(reroll, "BackPack/Shake", {{"Idle", 1}, {"Shake", 0.5F, false}});
    // The button was made without a caption because its texts are placed by hand: measured from
    // the bottom of its 130 units, the caption takes 72 to 122 and the badge 10 to 80.
    AddText(reroll, "Caption", {0.5F, 1}, {0, -8}, {kRerollSize.x - 10, 50}, "REROLL", 34);
    ui.moneyRoot = &AddUiRect(reroll, "PriceBadge", {0.5F, 0}, {0, 10}, {kRerollSize.x - 10, 70}).Object();
    ui.rerollPriceText =
        &AddText(*ui.moneyRoot, "RerollPrice", {0.5F, 0.5F}, {0, 0}, {kRerollSize.x - 10, 70}, "", 46);
    // Lies in the same rectangle as the price badge, so whatever shows one has to hide the other.
    ui.freeRoot =
        &AddText(reroll, "FreeBadge", {0.5F, 0}, {0, 10}, {kRerollSize.x - 10, 70}, "FREE", 46).Object();
    reroll.SetActive(false);

    // A panel's place in pricePanels is its slot index. With shopSlots at 0 no panel is made.
    for (int i = 0; i < shopSlots; ++i) out.pricePanels.push_back(&BuildPricePanel(overlay, i));
    return ui;
}

// Each image here lets touches through, so none of them stops a press on the part of the scene it
// covers or points at.
BackPack::TutorialUI& BuildTutorialOverlay(platform::Scene& scene) {
    platform::SceneObject& root = CanvasRoot(scene, "TutorialOverlay", 10);
    auto& ui = root.AddComponent<BackPack::TutorialUI>();
    platform::UiImage& mask =
        AddImage(root, "BlackMask", {0.5F, 0.5F}, {0, 0}, {1080, 1920}, {0, 0, 0, 0.35F});
    // Makes the mask follow the canvas in place of the 1080 by 1920 given above, so other screen
    // shapes are covered too.
    mask.Rect()->Stretch();
    PassTouchesThrough(mask);
    mask.Object().SetActive(false);
    ui.blackMaskImage = &mask.Object();
    platform::UiImage& hint =
        AddImage(root, "Hint", {0.5F, 1}, {0, -180}, {1000, 120}, {0.05F, 0.05F, 0.1F, 0.85F});
    PassTouchesThrough(hint);
    ui.hintRoot = &hint.Object();
    ui.hintText = &AddText(hint.Object(), "HintText", {0.5F, 0.5F}, {0, 0}, {960, 110}, "", 48);
    hint.Object().SetActive(false);
    platform::UiImage& finger = AddImage(root, "Finger", {0, 0}, {0, 0}, {130, 130}, kWhite);
    // Only a raw pointer is stored, so the image does not keep the sprite alive. The same holds
    // for the two arrows below.
    finger.sprite = ui::FingerSprite().get();
    PassTouchesThrough(finger);
    // The finger starts in Unlock, the first state, and all three states loop because the flag is
    // left at its default.
    ui.fingerUIAnimator = &AddController(finger.Object(), "BackPack/Finger",
                                         {{"Unlock", 1.0F}, {"Hold", 1.0F}, {"Shop", 1.2F}});
    finger.Object().SetActive(false);
    ui.fingerUIRoot = &finger.Object();
    platform::UiImage& arrow = AddImage(root, "Arrow", {0, 0}, {0, 0}, {90, 90}, kWhite);
    arrow.sprite = ui::CornerArrowSprite().get();
    PassTouchesThrough(arrow);
    arrow.Object().SetActive(false);
    ui.arrowUIRoot = &arrow.Object();
    platform::UiImage& finish = AddImage(root, "FinishArrow", {0, 0}, {0, 0}, {110, 110}, kWhite);
    finish.sprite = ui::DownArrowSprite().get();
    PassTouchesThrough(finish);
    finish.Object().SetActive(false);
    ui.finishArrowUIRoot = &finish.Object();
    return ui;
}

}  // namespace

BackPackOverlay BuildBackPackOverlay(platform::Scene& scene, int shopSlots) {
    BackPackOverlay overlay;
    // The struct is passed in while one of its fields is being assigned; this works because the
    // builder touches only pricePanels.
    overlay.gamePlayUI = &BuildGameOverlay(scene, shopSlots, overlay);
    overlay.tutorialUI = &BuildTutorialOverlay(scene);
    overlay.fadeLayer = &ui::BuildFadeOverlay(scene);
    return overlay;
}

}  // namespace kro::content::backpack
