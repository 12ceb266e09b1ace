// The "BattleScene" builder: the main camera, the scene's canvases, the
// placed player and the entry behaviour with its canvas holder. The
// collision layers of the battle are set on the scene's physics world.
#include <string>

#include "battle/BattleCollisionLayers.h"
#include "battle/GameMain.h"
#include "battle/systems/CameraSystem.h"
#include "battle/ui/Canvases.h"
#include "battle/ui/HitPointBarUI.h"
#include "content/battle/BattleCanvases.h"
#include "content/battle/BattleContent.h"
#include "content/battle/BattlePlayer.h"
#include "content/ui/WidthKeepingView.h"
#include "framework/battle/EntityComponent.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace kro::content::battle {
namespace {

constexpr float kCameraHeight = 14.0F;
constexpr float kReferenceFieldOfView = 60.0F;  // vertical, on the 9:16 screen the arena is framed for

std::unique_ptr<platform::SceneObject> MakeCamera() {
    auto camera = platform::SceneObject::CreateDetached("MainCamera");
    camera->tag = platform::Camera::kMainCameraTag;
    // A taller phone sees as far to the sides as the reference one, and more ahead and behind.
    camera->AddComponent<platform::Camera>().fieldOfView = ui::WidthKeepingFieldOfView(kReferenceFieldOfView);
    camera->GetTransform().localPosition = {0, kCameraHeight,
                                            kCameraHeight * kro::Battle::CameraSystem::kForwardOffsetFactor};
    camera->GetTransform().localRotation =
        platform::EulerDegrees(kro::Battle::CameraSystem::kCameraTiltDegrees, 0.0F, 0.0F);
    return camera;
}

void BuildBattleScene(platform::Scene& scene) {
    scene.Service<platform::PhysicsWorld>().SetLayers(kro::Battle::BattleCollisionMatrix());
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
