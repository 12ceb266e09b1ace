/*
 * Supplies the weapon tip panel and the sprites it draws on. Sprites makes the tier backgrounds
 * and bonus icons once and owns them, and InstallTipResources lends them to the resources as raw
 * pointers. BuildWeaponTipPanel creates a canvas with one root rectangle holding two contents, one
 * for guns and one for buff items. BuildContent makes the part they share, and the two line
 * builders add the rows and register their widgets with the content.
 */
#include "content/backpack/tips/TipContent.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backpack/tips/BuffItemContent.h"
#include "backpack/tips/GunContent.h"
#include "content/backpack/BackPackKit.h"
#include "content/backpack/BackPackTemplates.h"
#include "platform/ui/Canvas.h"

namespace kro::content::backpack {
namespace {

using BackPack::GunEffectType;
using platform::Rgba;
using platform::Vec2;

// Number of backgrounds made for each content; TierColour is asked for tiers 1 to this number.
constexpr int kTipTiers = 4;
constexpr Vec2 kGunTipSize{420, 340};
constexpr Vec2 kBuffTipSize{420, 300};
constexpr Rgba kTextColour{0.1F, 0.1F, 0.12F, 1};
constexpr float kTipMargin = 30;

// Owns the sprites for the whole process, since the resources hold only raw pointers to them.
struct TipSprites {
    std::vector<std::shared_ptr<platform::Sprite>> gunBackgrounds;
    std::vector<std::shared_ptr<platform::Sprite>> buffBackgrounds;
    std::vector<std::pair<std::string, std::shared_ptr<platform::Sprite>>> icons;
};

// A light wash of the tier colour, so the values stay readable on it; opaque, so the grid under the panel
// does not show through the letters.
Rgba Wash(const Rgba& colour, float amount) {
    // Moves each channel towards white: an amount of 0 gives white and 1 the full colour. A
    // channel of 0.2 becomes 1 - 0.8 * 0.45 = 0.64 on a gun background and 0.76 on the paler buff
    // background with 0.3.
    return {1 - (1 - colour.r) * amount, 1 - (1 - colour.g) * amount, 1 - (1 - colour.b) * amount, 1};
}

const TipSprites& Sprites() {
    static TipSprites sprites;
    // The gun list stands for all three lists, because they are filled together in this block.
    if (sprites.gunBackgrounds.empty()) {
        for (int tier = 1; tier <= kTipTiers; ++tier) {
            const Rgba colour = TierColour(tier);
            sprites.gunBackgrounds.push_back(
                SolidSprite("GunTip_T" + std::to_string(tier), Wash(colour, 0.45F)));
            sprites.buffBackgrounds.push_back(
                SolidSprite("BuffTip_T" + std::to_string(tier), Wash(colour, 0.3F)));
        }
        // The names are the keys under which the resources list the icons, so they must stay equal
        // to the bonus names used for the lookup.
        const std::array<std::pair<const char*, Rgba>, 5> icons{{
            {"damage", {0.85F, 0.2F, 0.2F, 1}},
            {"revolverSize", {0.9F, 0.7F, 0.2F, 1}},
            {"range", {0.2F, 0.6F, 0.9F, 1}},
            {"reload", {0.3F, 0.8F, 0.4F, 1}},
            {"moveSpeed", {0.7F, 0.4F, 0.9F, 1}},
        }};
        for (const auto& [name, colour] : icons)
            sprites.icons.emplace_back(name, SolidSprite(std::string("BuffIcon_") + name, colour));
    }
    return sprites;
}

// Makes a label in the tip's dark text colour. Its text starts empty, so a caption or value has to
// be set afterwards.
platform::TextLabel& AddTipText(platform::SceneObject& parent, std::string name, const Vec2& anchor,
                                const Vec2& offset, const Vec2& size, float fontSize) {
    platform::TextLabel& label = AddText(parent, std::move(name), anchor, offset, size, "", fontSize);
    label.color = kTextColour;
    return label;
}

// Background, name and tier; the content's root is the background's object.
template <class Content>
Content& BuildContent(platform::SceneObject& root, std::string name, const Vec2& size) {
    platform::UiImage& background = AddImage(root, std::move(name), {0, 0}, {0, 0}, size, {1, 1, 1, 1});
    // The background does not take touches, so the panel does not block what lies under it.
    background.catchesTouches = false;
    auto& content = background.Object().AddComponent<Content>();
    content.backgroundImage = &background;
    // Each content records its own size, since the two differ in height: 340 for guns and 300 for
    // buff items.
    content.tipWidth = size.x;
    content.tipHeight = size.y;
    content.weaponNameText = &AddTipText(background.Object(), "Name", {0.5F, 1}, {0, -20}, {400, 60}, 44);
    content.weaponTierText = &AddTipText(background.Object(), "Tier", {0.5F, 1}, {0, -85}, {400, 40}, 30);
    // Each content starts inactive on its own, apart from the panel's root, so showing a tip takes
    // activating the root and the wanted content.
    background.Object().SetActive(false);
    return content;
}

void BuildGunLines(BackPack::GunContent& content) {
    const std::array<std::pair<GunEffectType, const char*>, 4> lines{{
        {GunEffectType::Power, "Power"},
        {GunEffectType::Range, "Range"},
        {GunEffectType::Ammo, "Ammo"},
        {GunEffectType::Reload, "Reload"},
    }};
    // Label | value: each in its own half of the line, the label flush left, the value flush right.
    float y = -140;
    // The rows lie 48 apart, at -140, -188, -236 and -284. Two fields of 180 and two margins of 30
    // add up to the panel's width of 420, so label and value meet in the middle without
    // overlapping.
    for (const auto& [type, caption] : lines) {
        platform::SceneObject& parent = content.Object();
        platform::TextLabel& label =
            AddTipText(parent, std::string(caption) + "Label", {0, 1}, {kTipMargin, y}, {180, 44}, 32);
        label.text = caption;
        label.alignment = platform::TextAlignment::Left;
        platform::TextLabel& value =
            AddTipText(parent, std::string(caption) + "Value", {1, 1}, {-kTipMargin, y}, {180, 44}, 32);
        value.alignment = platform::TextAlignment::Right;
        // Only the value label is registered, under its effect type; the caption is fixed once
        // written above.
        content.gunEffectUIs.push_back({type, &value});
        y -= 48;
    }
}

void BuildBuffLines(BackPack::BuffItemContent& content) {
    // Icon, stat name, value: a line without a bonus shows nothing (its icon starts see-through).
    float y = -140;
    // Three rows 50 apart, at -140, -190 and -240. The name starts 60 to the right of the icon's
    // left edge, which leaves a gap of 16 after the 44 wide icon.
    for (int i = 0; i < 3; ++i) {
        platform::SceneObject& parent = content.Object();
        platform::UiImage& icon = AddImage(parent, "BonusIcon" + std::to_string(i), {0, 1}, {kTipMargin, y},
                                           {44, 44}, {1, 1, 1, 0});
        icon.catchesTouches = false;
        platform::TextLabel& name =
            AddTipText(parent, "BonusName" + std::to_string(i), {0, 1}, {kTipMargin + 60, y}, {200, 44}, 32);
        name.alignment = platform::TextAlignment::Left;
        platform::TextLabel& value =
            AddTipText(parent, "BonusValue" + std::to_string(i), {1, 1}, {-kTipMargin, y}, {110, 44}, 34);
        value.alignment = platform::TextAlignment::Right;
        // The order is icon, value, name, although the name is created before the value. Both are
        // text labels, so the compiler would not notice if they were swapped.
        content.buffItemUIInfos.push_back({&icon, &value, &name});
        y -= 50;
    }
}

}  // namespace

void InstallTipResources(Common::ResourcesData& resources) {
    const TipSprites& sprites = Sprites();
    // Emptying the lists first lets this run again without doubling entries, and keeps a
    // background's index at tier - 1.
    resources.gunTipsBackgroundSprites.clear();
    resources.buffTipsBackgroundSprites.clear();
    resources.buffImagePerNames.clear();
    for (const auto& sprite : sprites.gunBackgrounds)
        resources.gunTipsBackgroundSprites.push_back(sprite.get());
    for (const auto& sprite : sprites.buffBackgrounds)
        resources.buffTipsBackgroundSprites.push_back(sprite.get());
    for (const auto& [name, sprite] : sprites.icons)
        resources.buffImagePerNames.push_back({name, sprite.get()});
}

BackPack::WeaponTipUI& BuildWeaponTipPanel(platform::Scene& scene) {
    platform::SceneObject& canvas = scene.CreateObject("WeaponTipOverlay");
    canvas.AddComponent<platform::Canvas>().drawOrder = 5;
    // The root takes the gun tip's size, the larger of the two, so the buff content fits inside it
    // as well.
    platform::UiRect& root = AddUiRect(canvas, "WeaponTip", {0, 0}, {0, 0}, kGunTipSize);
    root.pivot = {0, 0};  // the system places and clamps the panel's bottom-left corner
    auto& tip = root.Object().AddComponent<BackPack::WeaponTipUI>();
    tip.rootTransform = &root;
    tip.gunContent = &BuildContent<BackPack::GunContent>(root.Object(), "GunContent", kGunTipSize);
    // The rows are added to an already built content because they are anchored to its background's
    // object.
    BuildGunLines(*tip.gunContent);
    tip.buffContent = &BuildContent<BackPack::BuffItemContent>(root.Object(), "BuffContent", kBuffTipSize);
    BuildBuffLines(*tip.buffContent);
    // Hides the whole panel whichever content is active. The returned reference points into the
    // scene's tree and is valid only as long as the panel exists there.
    root.Object().SetActive(false);
    return tip;
}

}  // namespace kro::content::backpack
