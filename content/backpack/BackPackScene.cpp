#include "content/backpack/BackPackScene.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "backpack/GameMain.h"
#include "backpack/Level.h"
#include "backpack/areas/InteractiveAreaComponent.h"
#include "backpack/grid/BackPackComponent.h"
#include "backpack/grid/GridLayout.h"
#include "backpack/grid/GridTileComponent.h"
#include "backpack/placement/TemporaryComponent.h"
#include "backpack/placement/TouchableComponent.h"
#include "backpack/shop/WeaponShopComponent.h"
#include "content/backpack/BackPackKit.h"
#include "content/backpack/BackPackOverlay.h"
#include "content/backpack/BackPackTemplates.h"
#include "content/backpack/connect/ConnectContent.h"
#include "content/backpack/tips/TipContent.h"
#include "content/ui/WidthKeepingView.h"
#include "framework/backpack/EntityComponent.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace kro::content {
namespace {

using BackPack::EntityComponent;
using BackPack::GameStat;
using platform::Vec3;

constexpr int kShopSlots = 3;
constexpr float kShopRowZ = 5.3F;
constexpr float kAreaRowZ = -5.3F;
constexpr float kSlotSpacing = 2.6F;
constexpr float kAreaSpacing = 3.0F;

// Both poses look at the grid's centre; on a taller phone they stand farther back along their view so the
// grid, the shop and the drop areas keep their width on the screen.
void PlaceCameraPose(platform::SceneObject& object, const Vec3& position) {
    object.GetTransform().localPosition = position * ui::WidthKeepingDistanceScale();
    object.GetTransform().localRotation = platform::EulerDegrees(55, 0, 0);
}

// The scene camera looks down on the backpack at 55 degrees with a narrow view,
// so that a held weapon follows the finger a little above the tiles.
void BuildCameras(platform::Scene& scene, GameStat& stat) {
    platform::SceneObject& initial = scene.CreateObject("InitialCameraPose");
    PlaceCameraPose(initial, {0, 48, -33.6F});
    platform::SceneObject& maximal = scene.CreateObject("MaxCameraPose");
    PlaceCameraPose(maximal, {0, 67, -47});
    platform::SceneObject& cameraObject = scene.CreateObject("MainCamera");
    cameraObject.tag = platform::Camera::kMainCameraTag;
    cameraObject.GetTransform().localPosition = initial.GetTransform().localPosition;
    cameraObject.GetTransform().localRotation = initial.GetTransform().localRotation;
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.fieldOfView = 16;
    camera.farClip = 200;
    camera.backgroundColor = {0.16F, 0.2F, 0.3F, 1};
    stat.mainCamera = &camera;
    stat.mainCameraTransform = &cameraObject;
    stat.initialCameraTransform = &initial;
    stat.maxCameraTransform = &maximal;

    static platform::RenderTarget captureTarget(320, 320);
    platform::SceneObject& captureObject = scene.CreateObject("GridCaptureCamera");
    captureObject.GetTransform().localPosition = {0, 20, 0};
    captureObject.GetTransform().localRotation = platform::EulerDegrees(90, 0, 0);
    auto& capture = captureObject.AddComponent<platform::Camera>();
    capture.enabled = false;  // drawn only for the backpack picture
    capture.fieldOfView = 28;
    capture.renderTarget = &captureTarget;
    capture.layerMask = platform::LayerBit(backpack::kTileLayer) |
                        platform::LayerBit(backpack::kWeaponLayer) |
                        platform::LayerBit(backpack::kStageLayer);
    capture.backgroundColor = {0.12F, 0.1F, 0.08F, 1};
    stat.gridCaptureCamera = &capture;
}

void BuildGrid(platform::Scene& scene, GameStat& stat, BackPack::Level& level) {
    platform::SceneObject& gridParent = scene.CreateObject("GridParent");
    stat.gridParent = &gridParent;
    stat.grid = &gridParent.AddComponent<BackPack::GridLayout>();
    for (int z = -kBackPackGridReach; z <= kBackPackGridReach; ++z) {
        for (int x = -kBackPackGridReach; x <= kBackPackGridReach; ++x) {
            platform::SceneObject& tile =
                platform::Instantiate(backpack::TileTemplate(), &gridParent, &scene);
            tile.name = "Tile_" + std::to_string(x) + "_" + std::to_string(z);
            tile.GetTransform().localPosition = {static_cast<float>(x), 0, static_cast<float>(z)};
            auto& holder = *tile.GetComponent<EntityComponent>();
            holder.Find<BackPack::GridTileComponent>()->isLock = std::abs(x) > 1 || std::abs(z) > 1;
            level.levelEntities.push_back(&holder);
        }
    }
}

void BuildBackPackModel(platform::Scene& scene, GameStat& stat, BackPack::Level& level) {
    platform::SceneObject& root = scene.CreateObject("BackPack");
    root.SetLayer(backpack::kStageLayer);
    root.GetTransform().localPosition = {0, -0.12F, 0};
    auto& holder = root.AddComponent<EntityComponent>();
    auto& backPack = holder.Emplace<BackPack::BackPackComponent>();
    backPack.backPackAnimator =
        &backpack::AddController(root, "BackPack/BackPack", {{"Idle", 1}, {"CloseBackPack", 0.5F, false}});
    platform::SceneObject& model = root.CreateChild("BackPackModel");
    model.SetLayer(backpack::kStageLayer);
    model.GetTransform().localScale = {stat.defaultXScale, 1, stat.defaultZScale};
    // The bag's rim, sized so that it holds the largest backpack at its widest scale (8 x 6 world
    // units at the smallest scale). Only a rim: a slab under the tiles would be sorted over them.
    const platform::Rgba leather{0.42F, 0.3F, 0.2F, 1};
    constexpr float kHalfX = 0.02F;
    constexpr float kHalfZ = 0.03F;
    constexpr float kRimX = 0.3F / 200.0F;  // 0.3 world units at the default scale
    constexpr float kRimZ = 0.3F / 100.0F;
    backpack::AddBox(model, "RimLeft", {-kHalfX, -0.1F, 0}, {kRimX, 0.2F, 2 * kHalfZ}, leather);
    backpack::AddBox(model, "RimRight", {kHalfX, -0.1F, 0}, {kRimX, 0.2F, 2 * kHalfZ}, leather);
    backpack::AddBox(model, "RimBack", {0, -0.1F, kHalfZ}, {2 * kHalfX, 0.2F, kRimZ}, leather);
    backpack::AddBox(model, "RimFront", {0, -0.1F, -kHalfZ}, {2 * kHalfX, 0.2F, kRimZ}, leather);
    backPack.backPackGraphic = &model;
    level.levelEntities.push_back(&holder);
}

platform::SceneObject& BuildShop(platform::Scene& scene, BackPack::Level& level,
                                 const backpack::BackPackOverlay& overlay) {
    platform::SceneObject& shopRoot = scene.CreateObject("ShopStage");
    shopRoot.SetLayer(backpack::kShopLayer);
    shopRoot.GetTransform().localPosition = {0, 0, kShopRowZ};
    backpack::AddBox(shopRoot, "Counter", {0, -0.15F, 0}, {10, 0.3F, 2.6F}, {0.3F, 0.22F, 0.18F, 1});
    platform::SceneObject& shop = shopRoot.CreateChild("WeaponShop");
    auto& holder = shop.AddComponent<EntityComponent>();
    auto& component = holder.Emplace<BackPack::WeaponShopComponent>();
    for (int i = 0; i < kShopSlots; ++i) {
        platform::SceneObject& slotRoot = shop.CreateChild("Slot" + std::to_string(i));
        slotRoot.GetTransform().localPosition = {(static_cast<float>(i) - 1.0F) * kSlotSpacing, 0.2F, 0};
        component.weaponShopCases.push_back(
            {&slotRoot, overlay.pricePanels[static_cast<std::size_t>(i)], nullptr});
    }
    platform::SceneObject& rerollRoot = shop.CreateChild("RerollRoot");
    rerollRoot.GetTransform().localPosition = {4.2F, 0, 0};
    component.rerollRootTrasform = &rerollRoot;
    level.levelEntities.push_back(&holder);
    return shopRoot;
}

// Each area says what it does in a caption on the screen over it (the system keeps it in place).
EntityComponent& BuildArea(platform::SceneObject& parent, platform::SceneObject& captions,
                           const std::string& name, float x, BackPack::InteractiveAreaType type,
                           const platform::Rgba& colour, std::string caption) {
    platform::SceneObject& area = parent.CreateChild(name);
    area.SetLayer(backpack::kAreaLayer);
    area.GetTransform().localPosition = {x, 0, 0};
    auto& collider = area.AddComponent<platform::BoxCollider>();
    collider.SetTrigger(true);
    collider.SetSize({2.4F, 0.2F, 2.4F});
    platform::SceneObject& picture = area.CreateChild("Picture");
    picture.SetLayer(backpack::kAreaLayer);
    picture.GetTransform().localRotation = platform::EulerDegrees(90, 0, 0);
    auto& renderer = picture.AddComponent<platform::SpriteRenderer>();
    auto data = std::make_shared<BackPack::InteractiveAreaData>();
    data->type = type;
    data->activeSprite = backpack::SolidSprite(name + "Active", colour, 16);
    data->activeSprite->pixelsPerWorldUnit = 16.0F / 2.2F;
    data->inactiveSprite =
        backpack::SolidSprite(name + "Inactive", colour * 0.5F + platform::Rgba{0.2F, 0.2F, 0.2F, 0.5F}, 16);
    data->inactiveSprite->pixelsPerWorldUnit = 16.0F / 2.2F;
    renderer.sprite = data->inactiveSprite.get();
    auto& holder = area.AddComponent<EntityComponent>();
    auto& component = holder.Emplace<BackPack::InteractiveAreaComponent>();
    component.collider = &collider;
    component.spriteRenderer = &renderer;
    component.data = std::move(data);
    component.caption =
        &backpack::AddText(captions, name + "Caption", {0, 0}, {0, 0}, {300, 80}, caption, 46);
    component.caption->Rect()->pivot = {0.5F, 0.5F};
    component.caption->Object().SetActive(false);
    component.captionText = std::move(caption);
    return holder;
}

platform::SceneObject& BuildAreas(platform::Scene& scene, BackPack::Level& level) {
    platform::SceneObject& lowerRoot = scene.CreateObject("LowerStage");
    lowerRoot.SetLayer(backpack::kStageLayer);
    lowerRoot.GetTransform().localPosition = {0, 0, kAreaRowZ};
    platform::SceneObject& captions = scene.CreateObject("AreaCaptions");
    captions.AddComponent<platform::Canvas>().drawOrder = 1;
    EntityComponent& sell = BuildArea(lowerRoot, captions, "SellArea", -kAreaSpacing,
                                      BackPack::InteractiveAreaType::Sell, {0.85F, 0.3F, 0.25F, 1}, "SELL");
    sell.Emplace<BackPack::WeaponSellComponent>();
    EntityComponent& parking =
        BuildArea(lowerRoot, captions, "TemporaryArea", 0, BackPack::InteractiveAreaType::Temporary,
                  {0.3F, 0.6F, 0.85F, 1}, "SET ASIDE");
    parking.Emplace<BackPack::TemporaryComponent>().weaponOffset = {0, 0.25F, 0};
    EntityComponent& rotate =
        BuildArea(lowerRoot, captions, "RotateArea", kAreaSpacing, BackPack::InteractiveAreaType::Rotate,
                  {0.4F, 0.8F, 0.4F, 1}, "ROTATE");
    rotate.Emplace<BackPack::RotateAreaComponent>();
    rotate.Emplace<BackPack::TouchableComponent>().touchableData =
        std::make_shared<BackPack::RotateAreaTouchableData>();
    for (EntityComponent* holder : {&sell, &parking, &rotate}) level.levelEntities.push_back(holder);
    return lowerRoot;
}

void ConfigureGameStat(GameStat& stat, const backpack::BackPackOverlay& overlay) {
    using platform::LayerBit;
    stat.gridLayerMask = LayerBit(backpack::kTileLayer);
    stat.moveLayerMask = LayerBit(backpack::kTileLayer) | LayerBit(backpack::kAreaLayer);
    stat.beginLayerMask = LayerBit(backpack::kWeaponLayer) | LayerBit(backpack::kAreaLayer);
    stat.endedLayerMask = LayerBit(backpack::kAreaLayer);
    // The held weapon floats above the finger on the line from the camera through the finger's point plus
    // touchOffset: what the weapon is over lights up (the hover looks along that line through the weapon)
    // and is where a release drops it (the release looks along the same line). A sideways world offset
    // would put the weapon beside that line, and the two would disagree.
    stat.horizontalOffset = {0, 0, 0};
    // High enough that the finger does not hide the weapon, low enough that a finger holding a weapon over
    // the bottom row of areas stays clear of NEXT below them.
    stat.touchOffset = {0, 150, 0};
    stat.freeRerollNumbers = 1;  // one free reroll every visit
    stat.unlockEffectPrefab = backpack::UnlockEffectTemplate().GetComponent<EntityComponent>();
    stat.moneyEffectPrefab = backpack::MoneyEffectTemplate().GetComponent<EntityComponent>();
    stat.gamePlayUI = overlay.gamePlayUI;
    stat.tutorialUI = overlay.tutorialUI;
    stat.numberUnits = {"K", "M", "B", "T"};
    // Both tutorial cells touch the starting 3 x 3 block, the second only once the first is open.
    stat.tutorialGridPositions = {{2, 0, 0}, {2, 0, 1}};
    stat.tutorialHoldPosition = {-1, 0, 1};
    stat.tutorialShopPosition = {0, 0, -1};
    stat.tutorialShopWeaponID = {"Handgun", "Running Shoes"};
}

}  // namespace

void BuildBackPackScene(platform::Scene& scene) {
    auto gameMainObject = platform::SceneObject::CreateDetached("GameMain");
    auto& level = gameMainObject->AddComponent<BackPack::Level>();
    auto& gameMain = gameMainObject->AddComponent<BackPack::GameMain>();
    GameStat& stat = gameMain.gameStat;
    stat.level = &level;

    const backpack::BackPackOverlay overlay = backpack::BuildBackPackOverlay(scene, kShopSlots);
    BuildCameras(scene, stat);
    BuildGrid(scene, stat, level);
    BuildBackPackModel(scene, stat, level);
    level.shopRootTransform = &BuildShop(scene, level, overlay);
    level.lowerRootTransform = &BuildAreas(scene, level);
    ConfigureGameStat(stat, overlay);
    stat.auraEffectPrefab = &backpack::AuraEffectTemplate();
    stat.weaponTipUI = &backpack::BuildWeaponTipPanel(scene);
    gameMain.fadeLayer = overlay.fadeLayer;
    scene.AddRoot(std::move(gameMainObject));
}

void RegisterBackPackScene() {
    platform::SceneLoader::Register("BackPackScene", BuildBackPackScene);
}

}  // namespace kro::content
