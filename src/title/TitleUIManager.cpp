/*
 * Setup records the camera's starting pose in titleStat, where other managers can read it, and
 * connects the buttons. A start click hands EntryGameEffect to the entry behaviour, which runs it
 * over many frames until the hero is out of sight and onEntryGame begins the run.
 */
#include "title/TitleUIManager.h"

#include "data/save/SaveData.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "title/TitleAccess.h"
#include "title/TitleEvent.h"
#include "title/TitleStat.h"
#include "title/TitleUI.h"

namespace kro::Title {

platform::Sequence TitleUIManager::Setup() {
    if (platform::Camera* camera = platform::Camera::Main()) {
        titleStat->cameraInitPos = camera->GetTransform().Position();
        titleStat->cameraInitRot = camera->GetTransform().Rotation();
    }
    TitleUI* ui = titleStat->titleUI;
    if (ui != nullptr) {
        if (ui->startButton != nullptr) {
            ui->startButton->onClick.AddListener(
                [this] { titleEvent->onCoroutineActivate(EntryGameEffect(kWalkSpeed)); });
        }
        if (ui->humanAnimationButton != nullptr) {
            ui->humanAnimationButton->onClick.AddListener([this] { OnHumanTapped(); });
        }
        if (ui->upgradeBoxTransform != nullptr) {
            ui->upgradeBoxTransform->Object().SetActive(Save().hadGotGem);
        }
    }
    co_yield platform::Wait::NextFrame();
}

void TitleUIManager::OnHumanTapped() {
    platform::AnimationController* hero = titleStat->titleUI->humanAnimator;
    if (hero == nullptr) return;
    // A draw below 0.1 picks the dance, so 0.05 dances and 0.5 shoots.
    hero->CrossFade(platform::Random::Value() < kDanceProbability ? "Dance" : "Shooting", 0.05F);
}

platform::Sequence TitleUIManager::EntryGameEffect(float walkSpeed) {
    TitleUI* ui = titleStat->titleUI;
    for (auto it = ui->titleCanvasGroups.rbegin(); it != ui->titleCanvasGroups.rend(); ++it) {
        (*it)->Object().SetActive(false);
    }
    platform::AnimationController* hero = ui->humanAnimator;
    if (hero != nullptr) hero->CrossFade("CarryUp", 0.01F);
    // Gives the lifting clip 0.75 seconds before the walk takes over.
    co_yield platform::Wait::Seconds(0.75F);
    if (hero != nullptr) hero->CrossFade("CarryWalk", 0.1F);
    platform::Renderer* body = titleStat->humanRenderer;
    // Without a renderer the loop is skipped and the run starts right after the lift. At 2.5 units
    // a second, a frame of 0.02 seconds moves the hero 0.05 units.
    while (body != nullptr && body->IsVisible()) {
        // The animated hero is moved when there is one, otherwise the renderer's own object.
        platform::Transform& walker = hero != nullptr ? hero->GetTransform() : body->GetTransform();
        walker.Translate(walker.Forward() * walkSpeed * platform::FrameClock::DeltaTime());
        co_yield platform::Wait::NextFrame();
    }
    titleEvent->onEntryGame();
}

}  // namespace kro::Title
