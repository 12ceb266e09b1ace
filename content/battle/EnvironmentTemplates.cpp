// Two arenas. Field 1 is a square yard with four pillars; field 2 a long
// hall whose two wall blocks split its ends into lanes, open in the middle. The
// ground (layer 0) is what dropped enemies land on and what the navigation
// mesh is built from; walls sit on the wall layer (tackles stop at them).
// Barrels are entities with hit points, tagged "Barrel"; a broken barrel
// leaves its pieces.
#include "content/battle/EnvironmentTemplates.h"

#include <string>
#include <vector>

#include "battle/ColliderTriggerListener.h"
#include "battle/LayerDefinition.h"
#include "battle/StageEnvironment.h"
#include "battle/TagDefinition.h"
#include "battle/components/HitpointComponent.h"
#include "content/TemplateLibrary.h"
#include "content/battle/BattleLook.h"
#include "content/battle/BattleTemplateNames.h"
#include "framework/battle/EntityComponent.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace kro::content::battle {
namespace {

// Height of the four outer walls only; the inner blocks bring their own height in the layout.
constexpr float kWallHeight = 2.0F;
constexpr float kWallThickness = 1.0F;

// Everything that differs between the arenas; MakeEnvironment derives the rest. Positions are
// relative to the middle of the ground, whose top is at height 0.
struct Layout {
    std::string_view name;
    platform::Vec2 size;                     // ground width (x) and depth (z)
    std::vector<platform::Vec3> blocks;      // obstacle centres (y ignored) ...
    // Matched to blocks by index, so each block needs an entry here; the building loop counts the
    // blocks and reads the size at the same index.
    std::vector<platform::Vec3> blockSizes;  // ... and sizes
    std::vector<platform::Vec3> barrels;     // barrel positions on the ground
    platform::Rgba groundColor;
};

// The model and the collider take the same size and sit on the same object, so what is drawn is
// exactly what blocks. The centre is the middle of the box, not its foot.
void AddSolid(platform::SceneObject& parent, std::string_view name, const platform::Vec3& centre,
              const platform::Vec3& size, int layer, const std::shared_ptr<platform::Material>& material) {
    platform::SceneObject& block = AddModel(parent, name, Shape::Box, size, material, centre);
    block.SetLayer(layer);
    block.AddComponent<platform::BoxCollider>(size);
}

// The position is the barrel's foot. The model is centred on its own origin, so it is raised by
// half its height of 1: a foot at height 0 gives a centre at 0.5. The index only makes the
// object's name distinct.
void AddBarrel(platform::SceneObject& parent, int index, const platform::Vec3& position) {
    platform::SceneObject& barrel =
        AddModel(parent, "Barrel" + std::to_string(index), Shape::Cylinder, {0.8F, 1.0F, 0.8F},
                 LookMaterial("Barrel", {0.6F, 0.35F, 0.15F, 1.0F}), position + platform::Vec3{0, 0.5F, 0});
    barrel.tag = std::string(Battle::TagDefinition::TAGNAME_BARREL);
    barrel.SetLayer(Battle::LayerDefinition::LAYERNUMBER_DEFAULT);
    // A box round the cylinder, with the same width, height and depth as the model. The hit point
    // component below takes it as the collider that receives damage.
    auto& collider = barrel.AddComponent<platform::BoxCollider>(platform::Vec3{0.8F, 1.0F, 0.8F});
    auto& listener = barrel.AddComponent<Battle::ColliderTriggerListener>();
    auto& holder = barrel.AddComponent<Battle::EntityComponent>();
    auto& hitpoint = holder.Emplace<Battle::HitpointComponent>();
    hitpoint.maxHP = 30;
    hitpoint.damageApplyInterval = 0.0F;
    hitpoint.damageRecieveCollider = &collider;
    hitpoint.damageRecieveListener = &listener;
    // The renderer comes from the model that AddModel made, which is why the collider, listener
    // and entity are added to that same object and not to a parent of it.
    hitpoint.characterRenderer = barrel.GetComponent<platform::MeshRenderer>();
}

// Builds one arena template: the top object carries the stage component and the navigation
// surface, and a child named Root holds all the geometry. The stage component is given pointers to
// the surface, the root and the ground's collider as each is made, so a new arena needs only a
// layout.
void MakeEnvironment(const Layout& layout) {
    platform::SceneObject& top = TemplateLibrary::Instance().Create(std::string(layout.name));
    auto& environment = top.AddComponent<Battle::StageEnvironment>();
    auto& surface = top.AddComponent<platform::NavSurface>();
    // Only the default layer counts as walkable; the walls and blocks are on another layer and
    // stay out of the mask.
    surface.walkableLayers = Battle::LayerDefinition::Mask(Battle::LayerDefinition::LAYERNUMBER_DEFAULT);
    surface.agentRadius = 0.4F;
    surface.cellSize = 0.25F;
    environment.navMeshSurface = &surface;
    platform::SceneObject& root = top.CreateChild("Root");
    environment.environmentRoot = &root.GetTransform();

    // The layout's y is the depth, which becomes z here. The slab is 1 thick and is placed with
    // its centre at -0.5, so its top lies at height 0, where the walls, blocks and barrels stand.
    const platform::Vec3 groundSize{layout.size.x, 1.0F, layout.size.y};
    platform::SceneObject& ground =
        AddModel(root, "Ground", Shape::Box, groundSize,
                 LookMaterial(std::string(layout.name) + ".Ground", layout.groundColor), {0, -0.5F, 0});
    environment.groundCollider = &ground.AddComponent<platform::BoxCollider>(groundSize);

    const auto wall = LookMaterial("Wall", {0.45F, 0.45F, 0.5F, 1.0F});
    // The walls stand just outside the ground, their inner faces on its edge. In Field1, 36 wide,
    // halfX is 18, so the east wall is centred at 18.5 and reaches from 18 to 19.
    const float halfX = layout.size.x * 0.5F;
    const float halfZ = layout.size.y * 0.5F;
    const int wallLayer = Battle::LayerDefinition::LAYERNUMBER_WALL;
    // The north and south walls are longer by one thickness at each end to close the corners. In
    // Field1 they reach from -19 to 19 in x, while the east and west walls stop at -18 and 18 in
    // z.
    AddSolid(root, "WallNorth", {0, kWallHeight * 0.5F, halfZ + kWallThickness * 0.5F},
             {layout.size.x + 2 * kWallThickness, kWallHeight, kWallThickness}, wallLayer, wall);
    AddSolid(root, "WallSouth", {0, kWallHeight * 0.5F, -halfZ - kWallThickness * 0.5F},
             {layout.size.x + 2 * kWallThickness, kWallHeight, kWallThickness}, wallLayer, wall);
    AddSolid(root, "WallEast", {halfX + kWallThickness * 0.5F, kWallHeight * 0.5F, 0},
             {kWallThickness, kWallHeight, layout.size.y}, wallLayer, wall);
    AddSolid(root, "WallWest", {-halfX - kWallThickness * 0.5F, kWallHeight * 0.5F, 0},
             {kWallThickness, kWallHeight, layout.size.y}, wallLayer, wall);
    // A block's height decides its y: one 2 high is centred at 1 and so stands on the ground,
    // whatever y the layout gives.
    for (std::size_t i = 0; i < layout.blocks.size(); ++i) {
        const platform::Vec3 size = layout.blockSizes[i];
        AddSolid(root, "Block" + std::to_string(i), {layout.blocks[i].x, size.y * 0.5F, layout.blocks[i].z},
                 size, wallLayer, wall);
    }
    for (std::size_t i = 0; i < layout.barrels.size(); ++i) {
        AddBarrel(root, static_cast<int>(i), layout.barrels[i]);
    }
}

}  // namespace

void InstallEnvironmentTemplates() {
    // As high as the outer walls, which are set by kWallHeight; change both together to keep them
    // level.
    const platform::Vec3 pillar{1.5F, 2.0F, 1.5F};
    MakeEnvironment({names::Field1,
                     {36, 36},
                     {{-8, 0, -8}, {8, 0, -8}, {-8, 0, 8}, {8, 0, 8}},
                     {pillar, pillar, pillar, pillar},
                     {{-12, 0, 0}, {12, 0, 0}, {0, 0, 12}, {0, 0, -12}, {-3, 0, 3}},
                     {0.42F, 0.55F, 0.35F, 1.0F}});
    // The ground reaches from -14 to 14 in x and from -24 to 24 in z. Each block covers x from -2
    // to 2, leaving a lane 12 wide on either side, and the two cover z from 8 to 16 and from -16
    // to -8, so the middle 16 units stay open.
    MakeEnvironment({names::Field2,
                     {28, 48},
                     {{0, 0, -12}, {0, 0, 12}},
                     {{4.0F, 2.0F, 8.0F}, {4.0F, 2.0F, 8.0F}},
                     {{-9, 0, -18}, {9, 0, -18}, {-9, 0, 18}, {9, 0, 18}, {-6, 0, 0}, {6, 0, 0}},
                     {0.5F, 0.47F, 0.38F, 1.0F}});
}

}  // namespace kro::content::battle
