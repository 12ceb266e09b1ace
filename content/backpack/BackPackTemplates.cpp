/*
 * Builds the object trees that the backpack scene copies or points to. Each builder first looks up
 * its name in the TemplateLibrary and returns the stored tree if there is one, so the building
 * code runs only on the first request. Components on the root keep pointers to the child objects
 * made below it, which lets the game code switch looks on and off without searching the tree.
 * Alternatives such as tile looks, borders and footprints are all built up front and, apart from
 * the locked look, start inactive.
 */
#include "content/backpack/BackPackTemplates.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "backpack/grid/GridTileComponent.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "backpack/placement/TouchableComponent.h"
#include "backpack/rules/MoneyEffectComponent.h"
#include "content/TemplateLibrary.h"
#include "content/backpack/BackPackKit.h"
#include "framework/backpack/EntityComponent.h"
#include "framework/backpack/LifeTimeComponent2.h"
#include "platform/physics/BoxCollider.h"

namespace kro::content::backpack {
namespace {

using BackPack::EntityComponent;
using BackPack::TileType;

// The lookup goes by display name, so an item whose displayed name changes falls back to the
// neutral grey until its key here is changed too.
platform::Rgba KindColour(const std::string& displayName) {
    static const std::map<std::string, platform::Rgba, std::less<>> colours{
        {"Handgun", {0.45F, 0.55F, 0.7F, 1}},
        {"Shotgun", {0.6F, 0.4F, 0.25F, 1}},
        {"Grenade Launcher", {0.35F, 0.55F, 0.3F, 1}},
        {"Rocket Launcher", {0.75F, 0.25F, 0.2F, 1}},
        {"Scope", {0.2F, 0.7F, 0.75F, 1}},
        {"Extended Magazine", {0.85F, 0.75F, 0.2F, 1}},
        {"Quick Loader", {0.9F, 0.5F, 0.15F, 1}},
        {"Running Shoes", {0.55F, 0.35F, 0.7F, 1}},
    };
    const auto found = colours.find(displayName);
    return found == colours.end() ? platform::Rgba{0.6F, 0.6F, 0.6F, 1} : found->second;
}

// Raising this also needs a new case in TierColour, or the added tier would share the light grey
// of tier 1.
constexpr int kTiers = 4;

}  // namespace

// Tier 1 and any value outside 2 to 4 take the default light grey, so no tier number is an error.
platform::Rgba TierColour(int tier) {
    switch (tier) {
        case 2:
            return {0.35F, 0.8F, 0.35F, 1};
        case 3:
            return {0.3F, 0.55F, 1.0F, 1};
        case 4:
            return {0.8F, 0.4F, 1.0F, 1};
        default:
            return {0.8F, 0.8F, 0.8F, 1};
    }
}

platform::SceneObject& GridWeaponTemplate(const Common::AItemStatus& item) {
    // The key is the record's name, not its display name; two records with the same name would
    // share the tree built for the first.
    const std::string name = "GridWeapon/" + item.name;
    TemplateLibrary& library = TemplateLibrary::Instance();
    if (platform::SceneObject* existing = library.Find(name)) return *existing;
    platform::SceneObject& root = library.Create(name);
    root.SetLayer(kWeaponLayer);
    auto& weapon = root.AddComponent<EntityComponent>().Emplace<BackPack::GridWeaponComponent>();

    // An item without shape data still gets one cell at the origin, so it has a block to show and
    // a collider that can be hit.
    std::vector<platform::Vec2i> cells{{0, 0}};
    if (item.gridWeaponData && !item.gridWeaponData->gridWeaponPositions.empty()) {
        cells = item.gridWeaponData->gridWeaponPositions.front().gridPositions;
    }
    // Both corners start at the origin, so the bounds include cell (0, 0) even when the shape does
    // not.
    platform::Vec2 low{0, 0};
    platform::Vec2 high{0, 0};
    for (const platform::Vec2i& cell : cells) {
        low = glm::min(low, platform::Vec2(cell));
        high = glm::max(high, platform::Vec2(cell));
    }
    auto& collider = root.AddComponent<platform::BoxCollider>();
    collider.SetTrigger(true);
    // A cell's y becomes world z. Cells (0, 0) and (1, 0) give low (0, 0) and high (1, 0), hence
    // centre x 0.5, z 0 and size 1.9 by 0.9, which stops 0.05 short of the cell edges on each
    // side.
    collider.SetCenter({(low.x + high.x) * 0.5F, 0.3F, (low.y + high.y) * 0.5F});
    collider.SetSize({high.x - low.x + 0.9F, 0.6F, high.y - low.y + 0.9F});

    platform::SceneObject& model = root.CreateChild("Model");
    model.SetLayer(kWeaponLayer);
    const platform::Rgba body = KindColour(item.displayName);
    const float bodyHeight = item.gridWeaponData && item.gridWeaponData->isBuff ? 0.3F : 0.45F;
    for (const platform::Vec2i& cell : cells) {
        const platform::Vec3 at{static_cast<float>(cell.x), 0, static_cast<float>(cell.y)};
        // The block is raised by half its height to stand on y = 0, and the cap by half its own
        // 0.08 to rest on the block: a 0.45 block has its cap from 0.45 to 0.53. Buff items are
        // lower, at 0.3.
        weapon.weaponRenderers.push_back(&AddBox(model, "Block", at + platform::Vec3(0, bodyHeight * 0.5F, 0),
                                                 {0.8F, bodyHeight, 0.8F}, body));
        weapon.weaponRenderers.push_back(&AddBox(model, "Cap", at + platform::Vec3(0, bodyHeight + 0.04F, 0),
                                                 {0.5F, 0.08F, 0.5F}, TierColour(item.tier)));
    }
    // Footprints are stored in tier order, so tier n is at index n - 1. They lie below y = 0,
    // under the blocks.
    for (int tier = 1; tier <= kTiers; ++tier) {
        platform::SceneObject& footprint = root.CreateChild("Footprint_T" + std::to_string(tier));
        footprint.SetLayer(kWeaponLayer);
        for (const platform::Vec2i& cell : cells) {
            AddBox(footprint, "Cell", {static_cast<float>(cell.x), -0.05F, static_cast<float>(cell.y)},
                   {0.95F, 0.04F, 0.95F}, TierColour(tier));
        }
        footprint.SetActive(false);
        weapon.weaponGridObjects.push_back(&footprint);
    }
    return root;
}

platform::SceneObject& TileTemplate() {
    TemplateLibrary& library = TemplateLibrary::Instance();
    if (platform::SceneObject* existing = library.Find("BackPack/Tile")) return *existing;
    platform::SceneObject& root = library.Create("BackPack/Tile");
    root.SetLayer(kTileLayer);
    auto& holder = root.AddComponent<EntityComponent>();
    auto& tile = holder.Emplace<BackPack::GridTileComponent>();
    holder.Emplace<BackPack::TouchableComponent>().touchableData =
        std::make_shared<BackPack::GridTileTouchableData>();
    auto& collider = root.AddComponent<platform::BoxCollider>();
    collider.SetTrigger(true);
    // The collider's top is level with y = 0, and its full unit width leaves no gap between tiles
    // placed one unit apart.
    collider.SetCenter({0, -0.05F, 0});
    collider.SetSize({1, 0.1F, 1});

    const std::array<std::pair<TileType, platform::Rgba>, 5> looks{{
        {TileType::Normal, {0.86F, 0.8F, 0.68F, 1}},
        {TileType::Valid, {0.45F, 0.85F, 0.45F, 1}},
        {TileType::InValid, {0.9F, 0.35F, 0.3F, 1}},
        {TileType::Put, {0.62F, 0.56F, 0.48F, 1}},
        {TileType::Lock, {0.28F, 0.27F, 0.3F, 1}},
    }};
    // Only the locked slab starts active, in step with isLock below. The unlock animation sits on
    // the normal slab, the look a tile has once opened.
    for (const auto& [type, colour] : looks) {
        platform::MeshRenderer& slab = AddBox(root, "Look", {0, -0.03F, 0}, {0.9F, 0.06F, 0.9F}, colour);
        slab.Object().SetActive(type == TileType::Lock);
        tile.tileObjects.push_back({type, &slab.Object()});
        if (type == TileType::Normal) {
            tile.normalTileAnimator = &AddController(slab.Object(), "BackPack/TileLook",
                                                     {{"Idle", 1}, {"TileUnlock", 0.4F, false}});
        }
    }
    // A border is 0.98 wide against the slab's 0.9 and its top lies 0.02 lower, so it shows only
    // as a thin rim around the slab.
    for (int tier = 1; tier <= kTiers; ++tier) {
        platform::MeshRenderer& border =
            AddBox(root, "TierBorder", {0, -0.045F, 0}, {0.98F, 0.05F, 0.98F}, TierColour(tier));
        border.Object().SetActive(false);
        tile.tierTileObjects.push_back({tier, &border.Object()});
    }
    // Lifted to 0.01 so that it does not coincide with the slab's top face at y = 0.
    platform::MeshRenderer& reticle = AddDisc(root, "Reticle", {0, 0.01F, 0}, 0.3F, {1.0F, 0.85F, 0.2F, 1});
    AddController(reticle.Object(), "BackPack/Reticle", {{"Blink", 0.8F}}, {"IsTutorial"});
    reticle.Object().SetActive(false);
    tile.reticleObject = &reticle.Object();
    // Copies start locked; the scene builder then sets the flag again for each tile from its grid
    // position.
    tile.isLock = true;
    return root;
}

// The scene setup takes the EntityComponent from the root of this tree, so it must stay there and
// not move to a child.
platform::SceneObject& UnlockEffectTemplate() {
    TemplateLibrary& library = TemplateLibrary::Instance();
    if (platform::SceneObject* existing = library.Find("BackPack/UnlockEffect")) return *existing;
    platform::SceneObject& root = library.Create("BackPack/UnlockEffect");
    root.SetLayer(kStageLayer);
    root.AddComponent<EntityComponent>().Emplace<BackPack::LifeTimeComponent2>().lifetime = 0.6F;
    AddDisc(root, "Flash", {0, 0.05F, 0}, 0.55F, {1.0F, 0.95F, 0.6F, 1});
    return root;
}

platform::SceneObject& MoneyEffectTemplate() {
    TemplateLibrary& library = TemplateLibrary::Instance();
    if (platform::SceneObject* existing = library.Find("BackPack/MoneyEffect")) return *existing;
    platform::SceneObject& root = library.Create("BackPack/MoneyEffect");
    auto& rect = root.AddComponent<platform::UiRect>();
    rect.sizeOffset = {400, 90};
    auto& label = root.AddComponent<platform::TextLabel>();
    label.fontSize = 60;
    label.color = {1.0F, 0.9F, 0.3F, 1};
    // The effect and its one-second lifetime share one holder on the root, beside the rectangle
    // and label that the effect points to.
    auto& holder = root.AddComponent<EntityComponent>();
    auto& effect = holder.Emplace<BackPack::MoneyEffectComponent>();
    effect.rectTransform = &rect;
    effect.text = &label;
    holder.Emplace<BackPack::LifeTimeComponent2>().lifetime = 1.0F;
    return root;
}

}  // namespace kro::content::backpack
