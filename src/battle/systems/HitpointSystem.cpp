/*
 * Runs the hit points of a battle from events: a spawned entity gets full hit points and a bar, a
 * damage event changes them, and a removed entity hands its bar back. ApplyDamage splits by sign
 * into ApplyHeal and ApplyHit, which update the component first and then the bar, number and
 * overlay material. Timed visuals are coroutines handed to onTweenActivate, while OnUpdate moves
 * the bars and ends hit flashes. SystemSetupBeforeStart has to run before the first hit, because
 * it fills the pool the numbers come from.
 */
#include "battle/systems/HitpointSystem.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/ColliderTriggerListener.h"
#include "battle/DetailedCalculator.h"
#include "battle/EntitySpawning.h"
#include "battle/Groups.h"
#include "battle/LayerDefinition.h"
#include "battle/TagDefinition.h"
#include "battle/ui/CommonBar.h"
#include "battle/ui/DamageTextUI.h"
#include "battle/ui/HitPointBarUI.h"
#include "data/save/SaveData.h"
#include "framework/EntityManager.h"
#include "framework/battle/GameFunction.h"
#include "framework/battle/SystemBaseItems.h"
#include "framework/battle/TweenSystem.h"
#include "platform/animation/Curve.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace kro::Battle {
namespace {

float Eased(const std::shared_ptr<const platform::Curve>& curve, float p) {
    return std::clamp(curve ? curve->Evaluate(p) : p, 0.0F, 1.0F);
}

bool IsPlayer(const HitpointComponent& hitpoint) {
    return hitpoint.owner()->GetComponent<PlayerInputComponent>() != nullptr;
}

// Heal is tested before the player check, so a healed player gets the heal colour. A critical hit
// on the player looks like an ordinary one.
platform::Rgba NumberColor(const HitpointComponent& hitpoint, bool isCritical, bool isHeal) {
    const BattleResources& resources = Resources();
    if (isHeal) {
        return resources.healColor;
    }
    if (IsPlayer(hitpoint)) {
        return resources.playerDamageColor;
    }
    return isCritical ? resources.criticalDamageColor : resources.enemyDamageColor;
}

}  // namespace

platform::Vec2 HitpointSystem::SCREEN_SIZE() {
    static const platform::Vec2 size{static_cast<float>(platform::Screen::Width()),
                                     static_cast<float>(platform::Screen::Height())};
    return size;
}

void HitpointSystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Append([this](Tessel::Entity& entity) { SetupHitPoint(entity); });
    gameEvent->onDamage.Append([this](const HitpointList& targets, int amount, bool critical,
                                      const BuffList&) { ApplyDamage(targets, amount, critical); });
    gameEvent->onRemovedEntity.Append([this](Tessel::Entity& entity) { DisActivateHPBar(entity); });
}

void HitpointSystem::SystemSetupBeforeStart() {
    if (canvas1 != nullptr && canvas1->damageTextElementPrefab != nullptr &&
        canvas1->safeAreaFixer != nullptr) {
        for (int i = 0; i < canvas1->initPoolAmount; ++i) {
            platform::SceneObject& element = gameFunction->onSpawnGameObjectFromPool(
                *canvas1->damageTextElementPrefab, &canvas1->safeAreaFixer->GetTransform());
            element.SetActive(false);
            canvas1->damageTextElementPool.push_back(
                {element.GetComponent<platform::UiRect>(),
                 element.GetComponentInChildren<platform::TextLabel>(true)});
        }
        // Active elements are taken from the pool, so this capacity covers all of them showing at
        // once and push_back need not reallocate in the fight.
        canvas1->activateDamageTexts.reserve(static_cast<std::size_t>(canvas1->initPoolAmount));
    }
    Tessel::Entity* player = entityManager->GetFirst<PlayerGroup>();
    if (player == nullptr) {
        return;
    }
    auto* hitpoint = player->GetComponent<HitpointComponent>();
    if (hitpoint == nullptr) {
        return;
    }
    const kro::Common::SaveData::MainGameData& run = SaveDataOf().mainGame;
    // A save whose run has no hit points yet (a floor entered without a run start) keeps the template's.
    if (run.hpMax > 0) {
        hitpoint->currentHP = run.hp;
        hitpoint->maxHP = run.hpMax;
    }
    // Assigned before SetupHPBar, which would otherwise take a floating bar from the pool or
    // create one for the player.
    if (hitpoint->hpBar == nullptr && canvas2 != nullptr) {
        hitpoint->hpBar = canvas2->playerHPBar;
    }
    SetupHPBar(*hitpoint);
    ReserveOverlays(*hitpoint);
}

void HitpointSystem::ReserveOverlays(HitpointComponent& hitpoint) {
    constexpr std::size_t kOverlays = 2;  // the hit flash and the heal aura
    if (hitpoint.characterRenderer == nullptr) return;
    auto& own = hitpoint.characterRenderer->sharedMaterials;
    // SetOverlay copy-assigns into this vector, which keeps the reserved buffer; moving or
    // swapping a list in would throw the reservation away. With 3 materials the capacity becomes
    // at least 5.
    own.reserve(own.size() + kOverlays);
}

// Refills hit points and re-enables the collider that ApplyHit switches off at death. Hit points
// are set before SetupHPBar because the bar reads them.
void HitpointSystem::SetupHitPoint(Tessel::Entity& entity) {
    auto* hitpoint = entity.GetComponent<HitpointComponent>();
    if (hitpoint == nullptr) {
        return;
    }
    if (hitpoint->damageRecieveListener != nullptr) {
        hitpoint->damageRecieveListener->owner = &entity;
    }
    hitpoint->currentHP = hitpoint->maxHP;
    if (hitpoint->damageRecieveCollider != nullptr) {
        hitpoint->damageRecieveCollider->SetEnabled(true);
    }
    if (hitpoint->showHPGauge) {
        SetupHPBar(*hitpoint);
    }
}

void HitpointSystem::ApplyDamage(const HitpointList& damagedCharacters, int damageAmount, bool isCritical) {
    for (HitpointComponent* target : damagedCharacters) {
        if (target == nullptr) {
            continue;
        }
        // Zero counts as a hit, not a heal: ApplyHit restarts the target's counter for it but
        // shows no number.
        if (damageAmount < 0) {
            ApplyHeal(*target, damageAmount);
        } else {
            ApplyHit(*target, damageAmount, isCritical);
        }
    }
}

// The amount arrives negative, so subtracting it raises hit points: 50 - (-30) is 80, cut to 60
// when maxHP is 60. std::clamp needs maxHP to be at least 0.
void HitpointSystem::ApplyHeal(HitpointComponent& target, int healAmount) {
    target.lastHitApplied = false;
    target.currentHP = std::clamp(target.currentHP - healAmount, 0, target.maxHP);
    StartHealEffect(target);
    if (target.showHPGauge) {
        ShowBarValue(target);
    }
    ShowDamageNumber(target, healAmount, false, true);
}

void HitpointSystem::ApplyHit(HitpointComponent& target, int damageAmount, bool isCritical) {
    // Cleared before the early return, so a rejected hit reads false and cannot keep the true of
    // an earlier one.
    target.lastHitApplied = false;
    if (target.currentHP <= 0 || target.InsideWindow()) {
        return;
    }
    target.lastHitApplied = true;
    // Overkill stops at 0: 10 hit points minus 25 damage gives 0, not -15, which also keeps the
    // bar fill from going negative.
    target.currentHP = std::clamp(target.currentHP - damageAmount, 0, target.maxHP);
    target.damageApplyCounter = 0.0F;
    if (target.showHPGauge) {
        ShowBarValue(target);
    }
    if (damageAmount != 0) {
        ShowDamageNumber(target, damageAmount, isCritical, false);
    }
    // Layer and collider change before onDead is raised, so listeners find the character already
    // in its dead state. The hit-point test at the top keeps a later hit from raising onDead
    // again.
    if (target.currentHP <= 0) {
        SetFlushMaterial(target, false);
        target.owner()->gameObject->SetLayer(LayerDefinition::LAYERNUMBER_DEADCHARACTER);
        if (target.damageRecieveCollider != nullptr) {
            target.damageRecieveCollider->SetEnabled(false);
        }
        if (target.hpBar != nullptr) {
            target.hpBar->fillAnimSpeed *= 10.0F;
        }
        gameEvent->onDead.Raise(target);
    } else if (target.damageApplyInterval > 0.0F) {
        // Needs a positive interval: OnUpdate removes the flash when the counter reaches the
        // interval, and with an interval of 0 the counter is never below it, so the flash would
        // stay on.
        SetFlushMaterial(target, true);
    }
}

void HitpointSystem::ShowBarValue(HitpointComponent& hitpoint) {
    if (hitpoint.hpBar == nullptr) {
        return;
    }
    // The casts keep the fraction: 30 of 40 gives 0.75 where integer division would give 0. A
    // maxHP of 0 yields an empty bar instead of a division by zero.
    const float fill = hitpoint.maxHP > 0
                           ? static_cast<float>(hitpoint.currentHP) / static_cast<float>(hitpoint.maxHP)
                           : 0.0F;
    hitpoint.hpBar->SetMainFill(fill);
    hitpoint.hpBar->SetNumber(hitpoint.currentHP);
}

// Looks for a bar in three steps: the one already assigned, then a pooled one, then a new instance
// of the prefab. If all fail, hpBar stays null, which the later steps test for.
void HitpointSystem::SetupHPBar(HitpointComponent& hitpoint) {
    const BattleResources& resources = Resources();
    CommonBar* bar = hitpoint.hpBar;
    if (bar == nullptr && canvas2 != nullptr && !canvas2->hpBarPool.empty()) {
        bar = canvas2->hpBarPool.back();
        canvas2->hpBarPool.pop_back();
    }
    if (bar == nullptr && resources.hpBarPrefab != nullptr && canvas2 != nullptr &&
        canvas2->root != nullptr) {
        platform::SceneObject& created = gameFunction->onSpawnGameObjectFromPool(
            resources.hpBarPrefab->Object(), &canvas2->root->GetTransform());
        bar = created.GetComponent<CommonBar>();
        if (bar != nullptr && bar->root != nullptr && hitpoint.damageRecieveCollider != nullptr) {
            // The size follows the collider's width: a width of 2 with hpBarBaseMultiplier 4 gives
            // half of hpBarInitSize.
            const float width = hitpoint.damageRecieveCollider->GetBounds().Size().x;
            bar->root->SetSize(resources.hpBarInitSize * (width / resources.hpBarBaseMultiplier));
        }
    }
    if (bar == nullptr) {
        return;
    }
    hitpoint.hpBar = bar;
    // A reused bar may still carry the tenfold speed ApplyHit set at its last owner's death; the
    // prefab holds the normal value.
    bar->fillAnimSpeed =
        resources.hpBarPrefab != nullptr ? resources.hpBarPrefab->fillAnimSpeed : bar->fillAnimSpeed;
    bar->SetValue(1.0F);
    bar->SetNumber(hitpoint.maxHP);
    bar->Object().SetActive(true);
    ShowBarValue(hitpoint);
    bar->SnapAnimateFill();
    if (!hitpoint.owner()->gameObject->CompareTag(TagDefinition::TAGNAME_PLAYER)) {
        if (bar->numText != nullptr) {
            bar->numText->Object().SetActive(false);
        }
        if (platform::UiImage* fill = bar->MainFillImage()) {
            fill->sprite = resources.hpBarGraphicsDef.enemyFillTexture.get();
        }
        if (platform::UiImage* trail = bar->AnimateFillImage()) {
            trail->sprite = resources.hpBarGraphicsDef.enemyDamageTexture.get();
        }
    }
}

void HitpointSystem::ShowDamageNumber(HitpointComponent& hitpoint, int amount, bool isCritical, bool isHeal) {
    if (canvas1 == nullptr || canvas1->damageTextElementPool.empty()) {
        return;
    }
    // The camera is checked before an element is taken, so leaving early cannot lose one from the
    // pool.
    const platform::Camera* camera = platform::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    DamageTextElement element = canvas1->damageTextElementPool.back();
    canvas1->damageTextElementPool.pop_back();
    if (element.damageText != nullptr) {
        element.damageText->text = std::to_string(std::abs(amount));
        element.damageText->color = NumberColor(hitpoint, isCritical, isHeal);
    }
    const platform::Vec2 screenSize = SCREEN_SIZE();
    const platform::Vec3 screen = camera->WorldToScreen(hitpoint.owner()->transform->Position());
    // Moves the origin from the screen's corner to its centre: on a 1080 x 1920 screen, pixel
    // (640, 1160) becomes (100, 200).
    const platform::Vec2 position = platform::Vec2(screen) - screenSize * 0.5F;
    const platform::Vec2 start = position + DetailedCalculator::GetRandomizeVector2() * DAMAGEUI_SPREADAMOUNT;
    // The rise scales with screen height against the base of 1920: 75 at a height of 1920, 93.75
    // at 2400.
    const platform::Vec2 end =
        start + platform::Vec2{0, 1} * DAMAGEUI_UPAMOUNT * (screenSize.y / BASE_SAFEAREA_SIZE.y);
    if (element.root != nullptr) {
        element.root->SetAnchoredPosition(start);
        element.root->Object().SetActive(true);
    }
    canvas1->activateDamageTexts.push_back(element);
    platform::Sequence effect = DamageUIEffectIE(element, start, end);
    gameEvent->onTweenActivate.Raise(this, effect);
}

// The element is taken by value because the coroutine outlives the call in ShowDamageNumber. It
// returns to the pool only when the sequence runs to its end.
platform::Sequence HitpointSystem::DamageUIEffectIE(DamageTextElement element, platform::Vec2 start,
                                                    platform::Vec2 end) {
    const auto& curve = Resources().easeDef.overEaseOut;
    // The tween's steps written out: progress 0, then rising fractions below 1, then exactly 1.
    for (float counter = 0.0F;; counter += TweenSystem::timeInFrame) {
        // After 0.2 s p is 0.4; from 0.5 s on it is exactly 1, so the last step is taken at full
        // progress whatever the frame length.
        const float p = counter < DAMAGEUI_EFFECTTIME ? counter / DAMAGEUI_EFFECTTIME : 1.0F;
        if (element.root != nullptr) {
            element.root->SetAnchoredPosition(start + (end - start) * Eased(curve, p));
        }
        if (p >= 1.0F) {
            break;
        }
        co_yield nullptr;
    }
    if (element.root != nullptr) {
        element.root->Object().SetActive(false);
    }
    auto& active = canvas1->activateDamageTexts;
    const auto found = std::find_if(active.begin(), active.end(), [&element](const DamageTextElement& e) {
        return e.root == element.root;
    });
    if (found != active.end()) {
        active.erase(found);
    }
    canvas1->damageTextElementPool.push_back(element);
}

void HitpointSystem::StartHealEffect(HitpointComponent& hitpoint) {
    const BattleResources& resources = Resources();
    platform::Transform& character = *hitpoint.owner()->transform;
    if (resources.healEffectPrefab != nullptr) {
        Tessel::Entity& effect = SpawnEntity(*systemBaseItems, *resources.healEffectPrefab);
        effect.transform->SetParent(&character);
        effect.transform->SetPosition(character.Position());
    }
    if (hitpoint.characterRenderer == nullptr || !resources.healAuraMat) {
        return;
    }
    const auto& current = hitpoint.characterRenderer->sharedMaterials;
    // An aura already on the renderer means HealAuraIE is still running. A second sequence would
    // lose its overlay when the first one ends, so a repeated heal only spawns the effect prefab
    // again.
    if (std::find(current.begin(), current.end(), resources.healAuraMat) != current.end()) {
        return;
    }
    SetOverlay(hitpoint, resources.healAuraMat, true);
    platform::Sequence aura = HealAuraIE(hitpoint);
    gameEvent->onTweenActivate.Raise(this, aura);
}

// Holds references to the component and its renderer across frames, so both must outlive the
// sequence, which runs for AURATIME.
platform::Sequence HitpointSystem::HealAuraIE(HitpointComponent& hitpoint) {
    const BattleResources& resources = Resources();
    platform::Renderer& renderer = *hitpoint.characterRenderer;
    for (float counter = 0.0F;; counter += TweenSystem::timeInFrame) {
        const float p = counter < AURATIME ? counter / AURATIME : 1.0F;
        // The block is one member shared by all running auras, so it is reloaded from this
        // renderer before each write; otherwise another character's values could be carried over.
        renderer.GetPropertyBlock(block);
        // Blends downwards from 1.5 to -1.5: eased progress 0.25 gives 0.75, and 0.5 gives 0.
        block.SetFloat(PROPERTYNAME_AURAERROR, AURAERROR_MIN + (AURAERROR_MAX - AURAERROR_MIN) *
                                                                   Eased(resources.easeDef.easeInOut, p));
        renderer.SetPropertyBlock(block);
        if (p >= 1.0F) {
            break;
        }
        co_yield nullptr;
    }
    SetOverlay(hitpoint, resources.healAuraMat, false);
}

bool HitpointSystem::SetOverlay(HitpointComponent& hitpoint,
                                const std::shared_ptr<platform::Material>& overlay, bool isSet) {
    if (hitpoint.characterRenderer == nullptr || !overlay) {
        return false;
    }
    materials = hitpoint.characterRenderer->sharedMaterials;
    const auto found = std::find(materials.begin(), materials.end(), overlay);
    // Equal means nothing to do: asked to add and present, or asked to remove and absent. Past
    // this test erase has a valid iterator, and an overlay is not added twice.
    if (isSet == (found != materials.end())) {
        return false;
    }
    if (isSet) {
        materials.push_back(overlay);
    } else {
        materials.erase(found);
    }
    hitpoint.characterRenderer->sharedMaterials = materials;
    return true;
}

// The choice rests on the resources and the player check alone, so the removing call finds the
// same material the adding call used.
void HitpointSystem::SetFlushMaterial(HitpointComponent& hitpoint, bool isSet) {
    const BattleResources& resources = Resources();
    const bool ownFlash = resources.playerDamageEffectMat != nullptr && IsPlayer(hitpoint);
    SetOverlay(hitpoint, ownFlash ? resources.playerDamageEffectMat : resources.damageEffectMat, isSet);
}

void HitpointSystem::OnUpdate(float deltaTime) {
    entityManager->Foreach<HitPointGroup>(
        [this](HitPointGroup& group, float dt) {
            HitpointComponent* hitpoint = group.data1;
            if (hitpoint == nullptr) {
                return;
            }
            if (hitpoint->showHPGauge && hitpoint->hpBar != nullptr) {
                UpdateFloatingBar(*hitpoint, dt);
            }
            // The counter stops once it reaches the interval, so the flash is removed once per
            // count: with an interval of 0.5 and steps of 0.2, the third step (0.6) removes it.
            if (hitpoint->damageApplyCounter < hitpoint->damageApplyInterval) {
                hitpoint->damageApplyCounter += dt;
                if (hitpoint->damageApplyCounter >= hitpoint->damageApplyInterval) {
                    SetFlushMaterial(*hitpoint, false);
                }
            }
        },
        deltaTime);
}

void HitpointSystem::UpdateFloatingBar(HitpointComponent& hitpoint, float deltaTime) {
    CommonBar& bar = *hitpoint.hpBar;
    const platform::Camera* camera = platform::Camera::Main();
    if (camera != nullptr && canvas2 != nullptr && canvas2->root != nullptr && bar.root != nullptr) {
        const platform::Vec3 screen = camera->WorldToScreen(hitpoint.owner()->transform->Position());
        platform::Vec2 local = platform::ScreenToCanvasPoint(*canvas2->root, platform::Vec2(screen));
        const float height = hitpoint.damageRecieveCollider != nullptr
                                 ? hitpoint.damageRecieveCollider->GetBounds().Size().y
                                 : 0.0F;
        // Lifts the bar in proportion to the collider's height, so taller characters carry it
        // higher; without a collider there is no lift.
        local += platform::Vec2{0, 1} * Resources().offsetOfHPBarOnHead * height;
        bar.root->SetAnchoredPosition(local);
    }
    bar.AnimateFillUpdate(deltaTime);
}

void HitpointSystem::DisActivateHPBar(Tessel::Entity& entity) {
    auto* hitpoint = entity.GetComponent<HitpointComponent>();
    if (hitpoint == nullptr || !hitpoint->showHPGauge || hitpoint->hpBar == nullptr) {
        return;
    }
    // The pointer is cleared below once the bar is pooled, since SetupHPBar may give that bar to
    // another character and two owners would both move and fill it.
    if (canvas2 != nullptr) {
        canvas2->hpBarPool.push_back(hitpoint->hpBar);
    }
    hitpoint->hpBar->Object().SetActive(false);
    hitpoint->hpBar = nullptr;
}

}  // namespace kro::Battle
