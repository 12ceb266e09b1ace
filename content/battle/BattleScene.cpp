// The "BattleScene" builder: the main camera, the scene's canvases, the
// placed player and the entry behaviour with its canvas holder. The
// collision layers of the battle are set on the scene's physics world.
#include <string>

#include "battle/GameMain.h"
#include "battle/LayerDefinition.h"
#include "battle/systems/CameraSystem.h"
#include "battle/ui/Canvases.h"
#include "battle/ui/HitPointBarUI.h"
#include "content/battle/BattleCanvases.h"
#include "content/battle/BattleContent.h"
#include "content/battle/BattlePlayer.h"
#include "framework/battle/EntityComponent.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace kro::content::battle {
namespace {

using Layers = kro::Battle::LayerDefinition;

constexpr float kCameraHeight = 14.0F;

// Who meets whom: the floor meets everything solid; live enemies meet the
// player's side and the walls but not each other (their agents keep them
// apart); enemies still dropping in meet only the floor; guns and grenades
// meet the floor and the walls; enemy attacks meet only the player's side.
void SetBattleLayers(platform::PhysicsWorld& world) {
    const int battleLayers[] = {
        Layers::LAYERNUMBER_DEADCHARACTER, Layers::LAYERNUMBER_NOLANDING, Layers::LAYERNUMBER_BATTLEDEFAULT,
        Layers::LAYERNUMBER_PLAYER,        Layers::LAYERNUMBER_WALL,      Layers::LAYERNUMBER_EFFECT,
        Layers::LAYERNUMBER_ITEM,          Layers::LAYERNUMBER_CHARACTER, Layers::LAYERNUMBER_GUN};
    for (int a : battleLayers) {
        for (int b = 0; b < 32; ++b) {
            world.SetLayerCollision(a, b, false);
        }
    }
    const std::pair<int, int> pairs[] = {
        {Layers::LAYERNUMBER_DEFAULT, Layers::LAYERNUMBER_DEADCHARACTER},
        {Layers::LAYERNUMBER_DEFAULT, Layers::LAYERNUMBER_NOLANDING},
        {Layers::LAYERNUMBER_DEFAULT, Layers::LAYERNUMBER_BATTLEDEFAULT},
        {Layers::LAYERNUMBER_DEFAULT, Layers::LAYERNUMBER_PLAYER},
        {Layers::LAYERNUMBER_DEFAULT, Layers::LAYERNUMBER_EFFECT},
        {Layers::LAYERNUMBER_DEFAULT, Layers::LAYERNUMBER_ITEM},
        {Layers::LAYERNUMBER_DEFAULT, Layers::LAYERNUMBER_GUN},
        {Layers::LAYERNUMBER_BATTLEDEFAULT, Layers::LAYERNUMBER_PLAYER},
        {Layers::LAYERNUMBER_BATTLEDEFAULT, Layers::LAYERNUMBER_WALL},
        {Layers::LAYERNUMBER_PLAYER, Layers::LAYERNUMBER_WALL},
        {Layers::LAYERNUMBER_PLAYER, Layers::LAYERNUMBER_ITEM},
        {Layers::LAYERNUMBER_PLAYER, Layers::LAYERNUMBER_CHARACTER},
        {Layers::LAYERNUMBER_WALL, Layers::LAYERNUMBER_GUN},
        {Layers::LAYERNUMBER_WALL, Layers::LAYERNUMBER_ITEM},
        {Layers::LAYERNUMBER_DEADCHARACTER, Layers::LAYERNUMBER_WALL},
    };
    for (const auto& [a, b] : pairs) {
        world.SetLayerCollision(a, b, true);
    }
}

std::unique_ptr<platform::SceneObject> MakeCamera() {
    auto camera = platform::SceneObject::CreateDetached("MainCamera");
    camera->tag = platform::Camera::kMainCameraTag;
    camera->AddComponent<platform::Camera>().fieldOfView = 60.0F;
    camera->GetTransform().localPosition = {0, kCameraHeight,
                                            kCameraHeight * kro::Battle::CameraSystem::FORWARD_OFFSET_FACTOR};
    camera->GetTransform().localRotation =
        platform::EulerDegrees(kro::Battle::CameraSystem::CAMERA_TILT_DEGREES, 0.0F, 0.0F);
    return camera;
}

void BuildBattleScene(platform::Scene& scene) {
    SetBattleLayers(scene.Service<platform::PhysicsWorld>());
    scene.AddRoot(MakeCamera());

    auto main = platform::SceneObject::CreateDetached("GameMain");
    auto& canvases = main->AddComponent<kro::Battle::Canvases>();
    BattleUi ui = MakeBattleUi(canvases);

    auto placed = platform::SceneObject::CreateDetached("ExistEntities");
    platform::SceneObject& player = placed->AdoptChild(MakePlayer(canvases.playerHPUI->playerHPBar));

    auto& gameMain = main->AddComponent<kro::Battle::GameMain>();
    gameMain.fadeLayer = ui.fadeLayer;
    gameMain.canvases = &canvases;
    gameMain.existEntitiesParent = placed.get();
    gameMain.gameStat.playerEC = player.GetComponent<kro::Battle::EntityComponent>();

    for (auto& root : ui.roots) {
        scene.AddRoot(std::move(root));
    }
    scene.AddRoot(std::move(placed));
    scene.AddRoot(std::move(main));
}

}  // namespace

void RegisterBattleScene() {
    InstallBattleTemplates();
    platform::SceneLoader::Register("BattleScene", BuildBattleScene);
}

}  // namespace kro::content::battle
