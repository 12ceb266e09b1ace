/*
 * Turns scene events into changes of money, layout and play state. Sales, purchases and other
 * spending all end in ChangeMoney, which updates the balance, the save and the label's count-up
 * together. The stage and camera positions are worked out from poses recorded in OnLoaded, so that
 * must run before any expansion. The expansion and the closing sequence are handed to the tween
 * system through onTweenActivate, while the count-up is stepped by OnUpdate. Both handed-over
 * sequences start with playable cleared, and only the expansion sets it again.
 */
#include "backpack/rules/GameRuleSystem.h"

#include <algorithm>
#include <string>

#include "backpack/GameStat.h"
#include "backpack/Level.h"
#include "backpack/SceneAccess.h"
#include "backpack/grid/BackPackComponent.h"
#include "backpack/grid/GridWeaponComponent.h"
#include "backpack/rules/MoneyEffectComponent.h"
#include "backpack/rules/MoneyRules.h"
#include "backpack/ui/GamePlayUI.h"
#include "data/save/Base64.h"
#include "framework/backpack/EntityComponent.h"
#include "framework/backpack/GameEvent.h"
#include "framework/backpack/GameFunction.h"
#include "framework/backpack/TweenSystem.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace kro::BackPack {

using kro::Common::TutorialState;

void GameRuleSystem::SetupEvents() {
    gameEvent->onWeaponSold.Append([this](GridWeaponComponent& weapon) { OnWeaponSold(weapon); });
    gameEvent->onWeaponBought.Append([this](GridWeaponComponent& weapon) { OnWeaponBought(weapon); });
    gameEvent->onConsumeMoney.Append([this](int amount) { OnConsumeMoney(amount); });
    gameEvent->onStartExpandingBackPack.Append([this] {
        gameStat->playable = false;
        platform::Sequence expand = ExpandStage(kStageExpandPeriod);
        gameEvent->onTweenActivate.Raise(expand);
    });
    gameEvent->onFinishedUnlock.Append([this] { gameStat->gamePlayUI->ShowNextButton(true); });
    gameEvent->onFinishedTutorial.Append([this] { OnFinishedTutorial(); });
}

void GameRuleSystem::OnLoaded() {
    // The offset is scaled in place, so running this twice would scale it twice.
    moneyOffset *= platform::ExpandScale();
    platform::Transform& camera = gameStat->mainCameraTransform->GetTransform();
    const platform::Transform& initial = gameStat->initialCameraTransform->GetTransform();
    camera.SetPositionAndRotation(initial.Position(), initial.Rotation());
    poses.initialCameraPosition = initial.Position();
    poses.maxCameraPosition = gameStat->maxCameraTransform->GetTransform().Position();
    cameraIntervalDirection = poses.CameraIntervalDirection();
    initLowerPosition = gameStat->level->lowerRootTransform->GetTransform().Position();
    initUpperPosition = gameStat->level->shopRootTransform->GetTransform().Position();
    poses.initLowerPosition = initLowerPosition;
    poses.initUpperPosition = initUpperPosition;

    GamePlayUI& ui = *gameStat->gamePlayUI;
    // currentFloor counts from 0, so floor 0 is shown as "FIELD 1".
    ui.SetFieldText("FIELD " + std::to_string(Save().mainGame.currentFloor + 1));
    ui.ShowNextButton(gameStat->finishedUnlock && CurrentTutorialState() == TutorialState::Finish);
    ui.nextButton->onClick.AddListener([this] { Departure(); });
    ui.SetMoneyText(gameStat->ConvertNumberTextUnitForInt(gameStat->currentMoney));
    // Jumps straight to the layout for the backpack's present size, without animation; it needs
    // all four poses recorded above.
    ApplyLayout(CurrentLayout());
}

void GameRuleSystem::OnUpdate(float /*deltaTime*/) {
    // A finished count-up is swapped for an empty sequence, so Valid() is false on the next frame
    // and it is not resumed again.
    if (moneyCountupIE.Valid() && !moneyCountupIE.MoveNext()) moneyCountupIE = platform::Sequence();
}

StageLayout GameRuleSystem::CurrentLayout() const {
    const BackPackLevel& level = gameStat->currentBackPack->level;
    return ComputeStageLayout(poses, level.GetVerticalUpLevel(), level.GetHorizontalUpLevel());
}

void GameRuleSystem::ApplyLayout(const StageLayout& layout) {
    gameStat->level->lowerRootTransform->GetTransform().SetPosition(layout.lowerRoot);
    gameStat->level->shopRootTransform->GetTransform().SetPosition(layout.shopRoot);
    gameStat->mainCameraTransform->GetTransform().SetPosition(layout.camera);
}

platform::Sequence GameRuleSystem::ExpandStage(float period) {
    // The target is computed once, so the backpack's level must already hold the new size when the
    // sequence first runs.
    const StageLayout target = CurrentLayout();
    platform::Transform& lower = gameStat->level->lowerRootTransform->GetTransform();
    platform::Transform& shop = gameStat->level->shopRootTransform->GetTransform();
    platform::Transform& camera = gameStat->mainCameraTransform->GetTransform();
    float t = 0;
    while (true) {
        t += TweenSystem::currentFrameTime;
        const float e = Ease(t / period);
        // Each step blends from the current position, not from where the move began, so the steps
        // compound: two steps with e at 0.5 cover three quarters of the distance.
        lower.SetPosition(glm::mix(lower.Position(), target.lowerRoot, e));
        camera.SetPosition(glm::mix(camera.Position(), target.camera, e));
        shop.SetPosition(glm::mix(shop.Position(), target.shopRoot, e));
        // Leaving before the yield lets play resume in the same step as the last move.
        if (t >= period) break;
        co_yield nullptr;
    }
    gameStat->playable = true;
}

void GameRuleSystem::OnWeaponSold(GridWeaponComponent& weapon) {
    // An item priced 99 with an additional 3 pays 99 / 5 = 19, plus 3, which is 22.
    const int price = SalePrice(weapon.itemStatus->price, gameStat->additionalSellingPrice);
    SpawnMoneyEffect(price, weapon.owner()->transform->Position());
    ChangeMoney(gameStat->currentMoney + price);
}

void GameRuleSystem::OnWeaponBought(GridWeaponComponent& weapon) {
    // A parked weapon put on the grid was paid when it left the shop.
    if (weapon.putState != WeaponState::Shop) return;
    // The charge depends on putState still being Shop when onWeaponBought is raised, so the state
    // may change only afterwards. With 30 in hand and a price of 50 the balance becomes 0.
    ChangeMoney(MoneyAfterPurchase(gameStat->currentMoney, weapon.itemStatus->price));
}

void GameRuleSystem::OnConsumeMoney(int amount) {
    // The amount is subtracted in full, without the floor at 0 that a purchase has.
    ChangeMoney(gameStat->currentMoney - amount);
}

// The old balance is kept as the count-up's starting point before it is overwritten. Assigning
// moneyCountupIE drops a count-up still running, and the new one starts from the full previous
// balance, not from the number on the label. The event comes last, so listeners find the new
// balance already stored.
void GameRuleSystem::ChangeMoney(int newMoney) {
    const int prev = gameStat->currentMoney;
    gameStat->currentMoney = newMoney;
    Save().mainGame.money = newMoney;
    WriteSave();
    moneyCountupIE = CountupMoneyTextIE(newMoney, prev, kMoneyCountupPeriod);
    gameEvent->onFluctuateMoney.Raise();
}

void GameRuleSystem::SpawnMoneyEffect(int price, const platform::Vec3& worldPosition) {
    // Without a prefab only the floating text is skipped; the sale itself still pays.
    if (gameStat->moneyEffectPrefab == nullptr) return;
    Tessel::Entity& entity = gameFunction->onSpawnEntityFromPool(*gameStat->moneyEffectPrefab);
    auto* effect = entity.GetComponent<MoneyEffectComponent>();
    if (effect == nullptr) {
        // An entity lacking the component is handed back through onRemovedEntity instead of being
        // left spawned.
        gameEvent->onRemovedEntity.Raise(entity);
        return;
    }
    entity.transform->SetParent(&gameStat->gamePlayUI->Object().GetTransform(), false);
    platform::Vec3 screen = gameStat->mainCamera->WorldToScreen(worldPosition);
    // Only the screen x and y place the label. The position is set after parenting, so the new
    // parent cannot shift it.
    screen.z = 0;
    entity.transform->SetPosition(screen + platform::Vec3(0, moneyOffset, 0));
    if (effect->text != nullptr) effect->text->text = "+$ " + gameStat->ConvertNumberTextUnitForInt(price);
    gameEvent->onSpawnedEntity.Raise(entity);
}

platform::Sequence GameRuleSystem::CountupMoneyTextIE(int target, int prev, float period) {
    GamePlayUI& ui = *gameStat->gamePlayUI;
    ui.PlayMoneyCountUp();
    float timer = 0;
    while (timer < period) {
        timer += TweenSystem::currentFrameTime;
        // Going from 100 to 200, half the period shows 150; a falling balance works the same way.
        // The clamp stops a long last frame from overshooting the target.
        const float shown = static_cast<float>(prev) +
                            static_cast<float>(target - prev) * std::clamp(timer / period, 0.0F, 1.0F);
        ui.SetMoneyText(gameStat->ConvertNumberTextUnitForInt(static_cast<int>(shown)));
        co_yield nullptr;
    }
    // A float cannot hold every int above 16777216, so the exact target is written once at the
    // end.
    ui.SetMoneyText(gameStat->ConvertNumberTextUnitForInt(target));
}

void GameRuleSystem::OnFinishedTutorial() {
    // If the unlock is still pending the button stays as it is, and onFinishedUnlock shows it
    // later.
    if (gameStat->finishedUnlock && CurrentTutorialState() == TutorialState::Finish) {
        gameStat->gamePlayUI->ShowNextButton(true);
    }
}

void GameRuleSystem::Departure() {
    if (!gameStat->finishedUnlock) return;
    gameStat->playable = false;
    // The parked weapon is sold before the picture is taken and the finale starts. The picture
    // must precede the finale, which deactivates both stage halves.
    gameEvent->onForceSellTemporaryWeapon.Raise();
    CaptureGrid();
    platform::Sequence finale = FinishPerformanceExecute(kFinishPerformancePeriod);
    gameEvent->onTweenActivate.Raise(finale);
}

std::string GameRuleSystem::CaptureGridPng() const {
    platform::Camera& camera = *gameStat->gridCaptureCamera;
    platform::RenderTarget target(camera.PixelWidth(), camera.PixelHeight());
    camera.RenderTo(target);
    // The previously active target is remembered and put back after the read, so later code finds
    // the active target unchanged.
    platform::RenderTarget* previous = platform::RenderTarget::Active();
    platform::RenderTarget::SetActive(&target);
    platform::Texture image(target.Width(), target.Height());
    image.ReadBack({0, 0, static_cast<float>(target.Width()), static_cast<float>(target.Height())}, 0, 0);
    platform::RenderTarget::SetActive(previous);
    return kro::Common::EncodeBase64(image.EncodePng());
}

void GameRuleSystem::CaptureGrid() {
    Save().mainGame.backPackPNGBinary = CaptureGridPng();
    WriteSave();
}

platform::Sequence GameRuleSystem::FinishPerformanceExecute(float period) {
    gameStat->level->lowerRootTransform->SetActive(false);
    gameStat->level->shopRootTransform->SetActive(false);
    gameStat->gamePlayUI->Object().SetActive(false);
    // The animator is optional; without one the sequence still waits out the period and raises its
    // event.
    if (auto* animator = gameStat->currentBackPack->backPackAnimator) animator->Play("CloseBackPack");
    float t = 0;
    while (t < period) {
        co_yield nullptr;
        t += TweenSystem::currentFrameTime;
    }
    // Raised once the period has passed; playable stays false from Departure onwards.
    gameEvent->onFinishFinaleMovement.Raise();
}

}  // namespace kro::BackPack
