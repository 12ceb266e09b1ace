/*
 * Builds the upgrade shop's canvas, closed at first, and gives the upgrade types their icons.
 * BuildUpgradeShop wires one PermanentUpgradeUI to its canvas group, lamp sprites, scroll bar,
 * close button, content root and row template; it makes no rows itself, so the list starts empty.
 * RowTemplate finds the template in the library or makes it there, which lets later shops share
 * it. Lamps and upgrade types hold raw sprite pointers, so the sprites are owned by function-local
 * statics that last until the process ends.
 */
#include "content/title/UpgradeShop.h"

#include <map>
#include <memory>
#include <string>

#include "content/TemplateLibrary.h"
#include "content/backpack/BackPackKit.h"
#include "content/title/RowStack.h"
#include "data/upgrades/PermanentUpgradeType.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RefusalShake.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "title/PermanentUpgradeListContent.h"

namespace kro::content::title {
namespace {

namespace kit = kro::content::backpack;
using platform::Rgba;
using platform::SceneObject;
using platform::Vec2;

constexpr const char* kRowTemplateName = "PermanentUpgradeRow";
// The width also sets the width of the list's content in BuildUpgradeShop, where the viewport is
// 980 wide; a row wider than that no longer fits it.
const Vec2 kRowSize{960, 150};
const Rgba kPanel{0.08F, 0.07F, 0.16F, 0.92F};
const Rgba kRow{0.2F, 0.18F, 0.36F, 0.95F};
const Rgba kBuy{0.98F, 0.73F, 0.1F, 1};
const Rgba kGem{0.3F, 0.9F, 0.95F, 1};

// Made on the first call and held by the static from then on, so the raw pointers that the
// template's lamps take with get() stay valid.
const std::shared_ptr<platform::Sprite>& LampOff() {
    static const auto sprite = kit::SolidSprite("LampOff", Rgba{0.25F, 0.25F, 0.3F, 1});
    return sprite;
}

// Only the shop component receives this sprite; the template's own lamps all start with the unlit
// one.
const std::shared_ptr<platform::Sprite>& LampOn() {
    static const auto sprite = kit::SolidSprite("LampOn", Rgba{1, 0.85F, 0.2F, 1});
    return sprite;
}

// The sprites of price labels: <sprite=0> is the gem.
const std::shared_ptr<platform::SpriteSet>& PriceSprites() {
    // The lambda runs once, on the first call. Price labels pick a sprite by its index, so a
    // further sprite must be pushed after the gem to leave the gem at 0.
    static const auto sprites = [] {
        auto set = std::make_shared<platform::SpriteSet>();
        set->name = "PriceSprites";
        set->sprites.push_back(kit::SolidSprite("Gem", kGem));
        return set;
    }();
    return sprites;
}

// One row: icon, name, what it does, lamps and the buy button with its price. The texts end where the
// button begins.
const kro::Title::PermanentUpgradeListContent& RowTemplate() {
    TemplateLibrary& library = TemplateLibrary::Instance();
    // A template found under this name is used as it stands, and its component is dereferenced
    // without a check. That holds because the code below adds the component to the object it
    // creates under the same name.
    if (SceneObject* made = library.Find(kRowTemplateName)) {
        return *made->GetComponent<kro::Title::PermanentUpgradeListContent>();
    }
    SceneObject& root = library.Create(kRowTemplateName);
    auto& rect = root.AddComponent<platform::UiRect>();
    rect.sizeOffset = kRowSize;
    root.AddComponent<platform::UiImage>().color = kRow;
    auto& row = root.AddComponent<kro::Title::PermanentUpgradeListContent>();

    row.upgradeImage = &kit::AddImage(root, "Icon", {0.04F, 0.5F}, {0, 0}, {110, 110}, Rgba::White());
    row.nameText = &kit::AddText(root, "Name", {0.3F, 0.9F}, {0, 0}, {400, 50}, "", 40);
    row.nameText->alignment = platform::TextAlignment::Left;
    row.effectText = &kit::AddText(root, "Effect", {0.3F, 0.45F}, {0, 0}, {400, 40}, "", 28);
    row.effectText->alignment = platform::TextAlignment::Left;
    row.effectText->color = {0.8F, 0.8F, 0.9F, 1};
    // At the end of the name's line, clear of the buy button.
    row.levelText = &kit::AddText(root, "Level", {0.5F, 0.9F}, {0, 0}, {150, 50}, "", 32);
    row.levelText->alignment = platform::TextAlignment::Right;
    row.levelText->color = row.effectText->color;
    for (int i = 0; i < kLampCount; ++i) {
        // Lamps are 50 wide and placed 62 apart, leaving gaps of 12: with five lamps the offsets
        // run 0, 62, 124, 186, 248. The loop index is also the lamp's place in row.lamps, so the
        // list goes from left to right.
        platform::UiImage& lamp = kit::AddImage(root, "Lamp" + std::to_string(i), {0.185F, 0.18F},
                                                {static_cast<float>(i) * 62.0F, 0}, {50, 28}, Rgba::White());
        lamp.sprite = LampOff().get();
        row.lamps.push_back(&lamp);
    }
    row.upgradeButton = &kit::AddButton(root, "BuyButton", {0.84F, 0.5F}, {0, 0}, {270, 110}, kBuy, "");
    row.upgradeButton->Object().AddComponent<platform::RefusalShake>();  // a row too dear answers a tap
    // The price is a child of the button's object, so it moves and hides with the button.
    row.requireNumText =
        &kit::AddText(row.upgradeButton->Object(), "Price", {0.5F, 0.5F}, {0, 0}, {260, 100}, "", 44);
    row.requireNumText->spriteAsset = PriceSprites();
    return row;
}

// A scroll bar along the right edge of the list, its handle filling its share of the track.
platform::Scrollbar& AddScrollbar(SceneObject& parent, const Vec2& anchor, const Vec2& offset, float height) {
    platform::UiImage& track =
        kit::AddImage(parent, "Scrollbar", anchor, offset, {24, height}, Rgba{0, 0, 0, 0.4F});
    auto& bar = track.Object().AddComponent<platform::Scrollbar>();
    platform::UiImage& handle = kit::AddImage(track.Object(), "Handle", {0.5F, 0.5F}, {0, 0}, {0, 0},
                                              Rgba{0.85F, 0.85F, 0.95F, 0.9F});
    // The handle lies over the track, and the Scrollbar sits on the track's object; the handle
    // lets touches pass so that it does not take them from the bar.
    handle.catchesTouches = false;
    bar.handleRect = handle.Rect();
    bar.handleRect->pivot = {0.5F, 0.5F};
    // Full size and value 1 are the starting state, set without notifying listeners while the shop
    // is still being put together.
    bar.SetSize(1);
    bar.SetValueWithoutNotify(1);
    return bar;
}

}  // namespace

kro::Title::PermanentUpgradeUI& BuildUpgradeShop(platform::Scene& scene) {
    SceneObject& root = scene.CreateObject("UpgradeCanvas");
    root.AddComponent<platform::UiRect>();
    root.AddComponent<platform::Canvas>().drawOrder = kShopDrawOrder;
    auto& group = root.AddComponent<platform::CanvasGroup>();
    // All three settings are needed for a closed shop: zero alpha only hides the canvas, and an
    // invisible one that still blocked touches would cover the title beneath it.
    group.alpha = 0;
    group.interactable = false;
    group.blocksTouches = false;
    auto& shop = root.AddComponent<kro::Title::PermanentUpgradeUI>();
    shop.canvasGroup = &group;
    shop.rampOff = LampOff();
    shop.rampOn = LampOn();
    // This is the address of the shared template, not a copy, so a change made to it through one
    // shop shows in the rows of later ones.
    shop.listContentPrefab = &RowTemplate();

    platform::UiImage& panel = kit::AddImage(root, "Panel", {0.5F, 0.36F}, {0, 0}, {1020, 1280}, kPanel);
    kit::AddText(panel.Object(), "Header", {0.5F, 0.95F}, {0, 0}, {900, 90}, "UPGRADES", 64);

    // The list: a viewport with the rows' content hanging from its top.
    platform::UiImage& list =
        kit::AddImage(panel.Object(), "List", {0.5F, 0.5F}, {-10, 0}, {980, 1000}, Rgba{0, 0, 0, 0});
    auto& view = list.Object().AddComponent<platform::ScrollView>();
    // Anchored at the middle of the viewport's top edge with no height yet, as there are no rows;
    // RowStack on the same object keeps 14 units between them.
    platform::UiRect& rows = kit::AddUiRect(list.Object(), "Rows", {0.5F, 1}, {0, 0}, {kRowSize.x, 0});
    rows.Object().AddComponent<RowStack>().spacing = 14;
    view.content = &rows;
    // The view and the shop component must refer to the same bar, so the shop takes its pointer
    // from the view.
    view.scrollBar = &AddScrollbar(panel.Object(), {0.5F, 0.5F}, {490, 0}, 1000);
    shop.scrollbar = view.scrollBar;
    shop.listContentRoot = &rows;

    shop.closeButton = &kit::AddButton(panel.Object(), "CloseButton", {0.5F, 0.04F}, {0, 0}, {420, 120},
                                       Rgba{0.85F, 0.3F, 0.3F, 1}, "CLOSE");
    return shop;
}

// Types that share a name share one sprite, and a second call, for instance with a new record,
// reuses the sprites made before. A name without a colour of its own gets a grey icon: "MaxHP"
// gives a green "IconMaxHP", an unlisted name the grey 0.6, 0.6, 0.6.
void InstallUpgradeIcons(Common::ResourcesData& resources) {
    static const std::map<std::string, Rgba, std::less<>> colours{
        {"BaseDamage", {0.9F, 0.25F, 0.2F, 1}}, {"MaxHP", {0.3F, 0.85F, 0.35F, 1}},
        {"MoveSpeed", {0.3F, 0.55F, 0.95F, 1}}, {"InitMoney", {0.98F, 0.8F, 0.2F, 1}},
        {"InitTier", {0.7F, 0.4F, 0.9F, 1}},    {"SellingPrice", {0.95F, 0.55F, 0.2F, 1}}};
    // Owns the sprites behind the raw iconImage pointers, so an entry must not be erased or
    // replaced while a type still points to it.
    static std::map<std::string, std::shared_ptr<platform::Sprite>, std::less<>> icons;
    for (Common::PermanentUpgradeType& type : resources._permanentUpgradeTypes) {
        // Indexing inserts an empty pointer for a name not met before, which the test below then
        // fills.
        auto& icon = icons[type.typeName];
        if (!icon) {
            const auto colour = colours.find(type.typeName);
            icon = kit::SolidSprite("Icon" + type.typeName,
                                    colour != colours.end() ? colour->second : Rgba{0.6F, 0.6F, 0.6F, 1});
        }
        type.iconImage = icon.get();
    }
}

}  // namespace kro::content::title
