/*
 * Plays a battle floor through one held touch and keeps the books on it. OnSceneEntered finds the
 * game and the player's hit points and resets the state; after that OnFrame drives everything: it
 * subscribes the event counters once, then watches the enemies, takes the counts, picks a wish
 * direction, bends it around walls and moves the finger. Event listeners and WatchEnemies both
 * write into the shared counter object, and TakeCounts copies that into the summary, so it has to
 * run before the summary is reported or added to the run. Once the floor has ended, OnFrame only
 * waits for a result screen whose restart button it can press.
 */
#include "content/bot/BattlePilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "battle/BattleResources.h"
#include "battle/BattleResourcesAccess.h"
#include "battle/GameMain.h"
#include "battle/Groups.h"
#include "battle/LayerDefinition.h"
#include "battle/StageEnvironment.h"
#include "battle/bullets/Bullet_ThrowableObj.h"
#include "battle/components/BulletComponent.h"
#include "battle/components/HitpointComponent.h"
#include "battle/components/MoveComponent.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/enemies/MotionAttack.h"
#include "battle/enemies/ObjectThrow.h"
#include "battle/enemies/Tackle.h"
#include "battle/items/DropItemComponent.h"
#include "battle/items/ItemGetters.h"
#include "battle/screens/AContentRoot.h"
#include "battle/ui/AResultCanvas.h"
#include "battle/ui/Canvases.h"
#include "content/bot/BotProfile.h"
#include "content/bot/ExpertSteering.h"
#include "content/bot/WidgetTaps.h"
#include "data/currency/Currency.h"
#include "data/save/Singleton.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/MasterSystem.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayHit.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"

namespace kro::bot {
namespace {

// What marks an enemy is an AI input component on the entity that owns the hit points. A component
// without an owner counts as no enemy.
bool IsEnemy(const kro::Battle::HitpointComponent& hitpoint) {
    const Tessel::Entity* entity = hitpoint.owner();
    return entity != nullptr && entity->GetComponent<kro::Battle::AIInputComponent>() != nullptr;
}

// Gives nullptr for inactive objects, objects without an entity and non-enemies. The result may
// still have no hit points left, so callers that want living enemies check currentHP themselves.
kro::Battle::HitpointComponent* EnemyHitPoints(const platform::SceneObject& object) {
    if (!object.ActiveSelf()) {
        return nullptr;
    }
    const auto* holder = object.GetComponent<kro::Battle::EntityComponent>();
    if (holder == nullptr || holder->owner() == nullptr) {
        return nullptr;
    }
    auto* hitpoint = holder->owner()->GetComponent<kro::Battle::HitpointComponent>();
    return hitpoint != nullptr && IsEnemy(*hitpoint) ? hitpoint : nullptr;
}

// The run's currency of the given type this floor, or nullptr before the currencies are set up.
const kro::Common::Currency* RunCurrency(const kro::Battle::GameStat& stat,
                                         const kro::Common::CurrencyType* type) {
    // The address matters to the caller: the currency listener recognises money and gems by
    // comparing pointers, not amounts or names.
    const auto element = stat.currencies.GetElement(type);
    return element ? &element->value : nullptr;
}

// What an enemy does to the player, by its first attack: "chaser", "thrower", "charger" or "enemy".
const char* EnemyKind(const Tessel::Entity& entity) {
    auto* ai = entity.GetComponent<kro::Battle::AIInputComponent>();
    if (ai == nullptr || ai->attackPattern.empty() || ai->attackPattern.front().Item() == nullptr)
        return "enemy";
    const kro::Battle::AAIAttackFunction* attack = ai->attackPattern.front().Item();
    // Decided before the attack types are looked at, so an enemy with two or more attacks is a
    // "boss" whatever its first attack is.
    if (ai->attackPattern.size() > 1) return "boss";
    if (dynamic_cast<const kro::Battle::Tackle*>(attack) != nullptr) return "charger";
    if (dynamic_cast<const kro::Battle::ObjectThrow*>(attack) != nullptr) return "thrower";
    if (dynamic_cast<const kro::Battle::MotionAttack*>(attack) != nullptr) return "chaser";
    return "enemy";
}

// Half the size, in world units, of the shape a ground warning paints: what a player sees of it.
platform::Vec3 PaintedHalfSize(const platform::SceneObject& warning) {
    const platform::SceneObject* shape = warning.FindDescendant("Shape");
    const auto* renderer = shape != nullptr ? shape->GetComponent<platform::MeshRenderer>() : nullptr;
    // Without a drawn shape the size is zero, and the lane ExpertWish builds from it has no
    // extent.
    if (renderer == nullptr) return {0, 0, 0};
    // The mesh bounds are in the shape's own space; multiplying by the accumulated scale turns the
    // half extents into world units.
    return renderer->LocalBounds().extents * shape->GetTransform().LossyScale();
}

// A thrown rock that has come down without hitting anyone: it lies on the ground with its hit sphere still
// on, and hurts whoever walks into it.
bool IsRockOnTheGround(const Tessel::Entity& entity, float height) {
    constexpr float kLowest = -0.5F;  // below the ground: fallen off the arena
    constexpr float kHighest = 0.8F;  // a rock is 0.3 in radius; higher ones are still in flight
    const auto* bullet = entity.GetComponent<kro::Battle::BulletComponent>();
    // A rock whose hit sphere is gone or switched off can no longer hurt, so it is not worth
    // avoiding.
    if (bullet == nullptr || bullet->hitCollider == nullptr || !bullet->hitCollider->IsEnabled())
        return false;
    return dynamic_cast<const kro::Battle::Bullet_ThrowableObj*>(bullet->bulletType.Item()) != nullptr &&
           height > kLowest && height < kHighest;
}

}  // namespace

// Everything that belongs to one floor starts afresh here, because the same pilot object may hold
// values from an earlier scene. If the game or the player is not found, the pointer stays null and
// OnFrame does nothing.
void BattlePilot::OnSceneEntered(PilotContext& context) {
    platform::SceneObject* main = context.scene.Find("GameMain");
    gameMain = main != nullptr ? main->GetComponent<kro::Battle::GameMain>() : nullptr;
    platform::SceneObject* player = context.scene.Find("Player");
    const auto* holder = player != nullptr ? player->GetComponent<kro::Battle::EntityComponent>() : nullptr;
    playerHP = holder != nullptr ? holder->Find<kro::Battle::HitpointComponent>() : nullptr;
    summary = {};
    // A new counter object instead of a cleared one: listeners from an earlier scene keep their
    // own shared pointer and go on writing into the old object, not into this floor's counts.
    heard = std::make_shared<BattleCounts>();
    listening = false;
    // The map is keyed by component address, and a new scene may reuse an old address, so stale
    // entries would show up as false damage.
    lastEnemyHP.clear();
    playTime = 0.0F;
    nextReport = 1.0F;
    lastReportedPosition = {0, 0, 0};
    loopSign = 1.0F;
    fingerDown = false;
    pressedRestart = false;
    profile = &CurrentProfile();
    reactionWait = 0.0F;
    // Zero forces a look around before the first steering decision, so ClearDirection does not
    // work with clearances from an earlier floor.
    framesToNextLook = 0;
    previousWish = {0, 0, 0};
    lastPlayerHP = playerHP != nullptr ? playerHP->currentHP : 0;
    if (kro::Common::Singleton::Current() != nullptr) {
        // The saved floor counts from zero: a saved 0 is reported as floor 1. Without the
        // singleton the summary keeps floor 0.
        summary.floor = kro::Common::Singleton::Get().saveData.mainGame.currentFloor + 1;
    }
    context.report("battle: floor " + std::to_string(summary.floor) + " begins");
}

void BattlePilot::Listen() {
    auto* master = gameMain->updater != nullptr
                       ? dynamic_cast<kro::Battle::MasterSystem*>(gameMain->updater->masterSystem)
                       : nullptr;
    // The systems may not be there yet. Leaving `listening` false makes OnFrame try again next
    // frame; setting it below ensures the listeners are appended only once per floor, as a second
    // set would double each count.
    if (master == nullptr) {
        return;
    }
    listening = true;
    const kro::Battle::GameStat* stat = &gameMain->gameStat;
    // Baselines for TakeCounts: starting at level 3 and standing at level 5 later gives two
    // level-ups.
    levelAtStart = stat->currentLevel;
    unlocksAtStart = stat->openableBlockAddAmount;
    kro::Battle::GameEvent& events = master->GetGameEvent();
    // Added after the game's own listeners, so each of these sees the event's effect already applied.
    events.onGetCurrency.Append([counts = heard, stat](const kro::Common::Currency& currency, int amount) {
        const kro::Battle::BattleResources& resources = kro::Battle::Resources();
        // The currencies are looked up at each event rather than once here, since they may not be
        // set up when the listeners are added. A currency that matches none of the three is
        // ignored.
        if (&currency == &stat->exp) {
            counts->experience += amount;
        } else if (&currency == RunCurrency(*stat, resources.currencyType_Money)) {
            counts->money += amount;
        } else if (&currency == RunCurrency(*stat, resources.currencyTYpe_Gem)) {
            counts->gems += amount;
        }
    });
    events.onDead.Append([counts = heard](const kro::Battle::HitpointComponent& hitpoint) {
        if (IsEnemy(hitpoint)) {
            // An enemy that dies with hit points left was removed by the time-out; one at zero or
            // below was beaten.
            ++(hitpoint.currentHP > 0 ? counts->enemiesTimedOut : counts->enemiesDefeated);
        }
    });
    events.onDamage.Append([counts = heard](const kro::Battle::HitpointList& targets, int amount, bool,
                                            const kro::Battle::BuffList&) {
        for (const kro::Battle::HitpointComponent* target : targets) {
            // The amount applies to each target in the batch, so 10 damage that took effect on two
            // enemies adds 20. Targets the hit did not take effect on are left out, as is the
            // player.
            if (target != nullptr && amount > 0 && target->lastHitApplied && IsEnemy(*target)) {
                counts->damageCounted += amount;
            }
        }
    });
}

void BattlePilot::TakeCounts() {
    // Overwrites the whole counts part of the summary, which is why new counts must be written to
    // `heard` and not to the summary. Level-ups and unlocks are set afterwards, because this copy
    // would wipe them.
    static_cast<BattleCounts&>(summary) = *heard;
    if (listening) {
        summary.levelUps = gameMain->gameStat.currentLevel - levelAtStart;
        summary.unlocks = gameMain->gameStat.openableBlockAddAmount - unlocksAtStart;
    }
}

// Adds a circling direction to the push from the enemies and normalises the sum. If the two cancel
// out, the plain loop direction is returned, so the bot does not stop.
platform::Vec3 BattlePilot::WalkDirection(const platform::Vec3& player, const platform::Vec3& awayFromEnemies,
                                          float loopSign) {
    const platform::Vec3 flat{player.x, 0.0F, player.z};
    const float distance = glm::length(flat);
    platform::Vec3 loop{1, 0, 0};
    // At the very centre there is no outward direction and dividing by the distance would fail, so
    // the bot sets off along +x.
    if (distance > 1e-3F) {
        const platform::Vec3 outward = flat / distance;
        const platform::Vec3 tangent = platform::Vec3{-outward.z, 0.0F, outward.x} * loopSign;
        // The outward part pulls the bot back to the circle: at distance 7 it is zero, at 3.5 it
        // is +0.5 (outward), and at 10 it is about -0.43 (inward).
        loop = tangent + outward * ((kLoopRadius - distance) / kLoopRadius);
    }
    // One enemy 2 units away gives a push of length 0.5, which becomes 1.25 here and outweighs the
    // tangent's length of 1; at 5 units it is only 0.5 and merely bends the path.
    const platform::Vec3 wanted = loop + awayFromEnemies * 2.5F;
    const float length = glm::length(wanted);
    return length > 1e-3F ? wanted / length : loop;
}

// With 16 directions the step is 22.5 degrees, so index 0 is +x and index 4 is +z. LookAround and
// ClearDirection both use this numbering, which ties each clearance to its direction.
platform::Vec3 BattlePilot::LookDirection(int index) {
    const float angle =
        2.0F * glm::pi<float>() * static_cast<float>(index) / static_cast<float>(kLookDirections);
    return {std::cos(angle), 0.0F, std::sin(angle)};
}

platform::Vec3 BattlePilot::ClearDirection(const platform::Vec3& wanted, const Clearances& clearances) {
    // A wall ahead costs more the closer it is; at a step away it outweighs any wish to go there, so
    // the bot slides along walls and turns out of corners instead of pressing into them.
    constexpr float kWallWeight = 4.0F;
    platform::Vec3 best = wanted;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < kLookDirections; ++i) {
        const platform::Vec3 direction = LookDirection(i);
        const float closeness =
            1.0F - std::clamp(clearances[static_cast<std::size_t>(i)] / kLookAhead, 0.0F, 1.0F);
        // For a unit wish the dot product lies between -1 and 1. A wall 1 unit away has closeness
        // 0.8 and costs 4 * 0.64 = 2.56, more than that whole span; at 2.5 units it costs 1, and
        // at kLookAhead nothing.
        const float score = glm::dot(direction, wanted) - kWallWeight * closeness * closeness;
        // The strict comparison keeps the lowest index on a tie, so equal input gives the same
        // direction each time.
        if (score > bestScore) {
            bestScore = score;
            best = direction;
        }
    }
    return best;
}

BattlePilot::Clearances BattlePilot::LookAround(PilotContext& context, const platform::Vec3& player) {
    constexpr float kChestHeight = 0.9F;
    // Only walls and the default layer block the rays, and triggers are ignored, so zones that do
    // not stop the player do not look like walls.
    const platform::LayerMask blocking =
        kro::Battle::LayerDefinition::Mask(kro::Battle::LayerDefinition::LAYERNUMBER_WALL) |
        kro::Battle::LayerDefinition::Mask(kro::Battle::LayerDefinition::LAYERNUMBER_DEFAULT);
    auto& physics = context.scene.Service<platform::PhysicsWorld>();
    Clearances clearances{};
    for (int i = 0; i < kLookDirections; ++i) {
        platform::RayHit hit;
        const bool blocked = physics.RayCast(player + platform::Vec3{0, kChestHeight, 0}, LookDirection(i),
                                             hit, kLookAhead, blocking, platform::QueryTriggers::Ignore);
        // A free ray is stored as the full look-ahead, which ClearDirection reads as no cost at
        // all.
        clearances[static_cast<std::size_t>(i)] = blocked ? hit.distance : kLookAhead;
    }
    return clearances;
}

// Refreshes enemiesOnFloor and livingEnemies as well as returning the push, so it must run before
// ExpertWish and the progress line in the same frame.
platform::Vec3 BattlePilot::WatchEnemies(PilotContext& context, const platform::Vec3& player) {
    platform::Vec3 away{0, 0, 0};
    enemiesOnFloor = 0;
    livingEnemies.clear();
    for (const auto& root : context.scene.Roots()) {
        kro::Battle::HitpointComponent* hp = EnemyHitPoints(*root);
        if (hp == nullptr) {
            continue;
        }
        const int current = hp->currentHP;
        // The first sight of an enemy only records its hit points. Afterwards a drop from 30 to 18
        // adds 12 to the damage dealt.
        auto [entry, added] = lastEnemyHP.try_emplace(hp, current);
        const int last = entry->second;
        if (!added && current < last && last > 0) {
            heard->damageDealt += last - current;
        }
        // Stored after a rise as well, so a healed enemy's later losses are measured from its new
        // value. This happens before the check for dead enemies, so the final blow is counted too.
        entry->second = current;
        if (current <= 0) {
            continue;
        }
        ++enemiesOnFloor;
        livingEnemies.push_back(root->GetTransform().Position());
        const platform::Vec3 offset = player - root->GetTransform().Position();
        const float distance = glm::length(platform::Vec3{offset.x, 0.0F, offset.z});
        if (distance < kKeepAwayDistance && distance > 1e-3F) {
            // Dividing by the squared distance leaves a vector of length 1/distance: 0.5 at 2
            // units, 0.2 at 5. The lower bound above avoids dividing by zero when both stand on
            // the same spot.
            away += platform::Vec3{offset.x, 0.0F, offset.z} / (distance * distance);
        }
    }
    return away;
}

// Gathers what lies on the ground into the reused lists, then lets ExpertDirection choose. It
// relies on livingEnemies from this frame's WatchEnemies and on the latest clearances.
platform::Vec3 BattlePilot::ExpertWish(PilotContext& context, const platform::Vec3& player) {
    pickups.clear();
    lifesavers.clear();
    lanes.clear();
    rocks.clear();
    const int missingHP = playerHP->maxHP - playerHP->currentHP;
    const kro::Battle::BattleResources& resources = kro::Battle::Resources();
    for (const auto& root : context.scene.Roots()) {
        if (!root->ActiveSelf()) {
            continue;
        }
        const platform::Transform& transform = root->GetTransform();
        // Warnings are recognised by name alone, so a spawned box warning has to carry the same
        // name as its prefab. They are handled before the entity check, which would skip objects
        // that have no entity.
        if (root->name == resources.attackPredictEffectPrefab_Box->name) {
            const platform::Vec3 half = PaintedHalfSize(*root);
            lanes.push_back({.centre = transform.Position(),
                             .forward = transform.Forward(),
                             .halfLength = half.z,
                             .halfWidth = half.x});
            continue;
        }
        const auto* holder = root->GetComponent<kro::Battle::EntityComponent>();
        const Tessel::Entity* owner = holder != nullptr ? holder->owner() : nullptr;
        if (owner == nullptr) continue;
        if (IsRockOnTheGround(*owner, transform.Position().y)) {
            rocks.push_back(transform.Position());
            continue;
        }
        const auto* item = owner->GetComponent<kro::Battle::DropItemComponent>();
        // Drops in any other state are not targets to walk to.
        if (item == nullptr || item->state != kro::Battle::DropItemComponent::State::Idle) {
            continue;
        }
        pickups.push_back(root->GetTransform().Position());
        const kro::Battle::AItemGetFunc* effect = item->itemGetAttribute.Item();
        // A heal is worth the walk once it would not be half wasted.
        const auto* heal = dynamic_cast<const kro::Battle::Item_FixedHeal*>(effect);
        // With a heal of 20, 10 missing hit points qualify and 9 do not. An angel wing qualifies
        // at any health. Lifesavers are also in the pickups list, so they appear in both.
        if (dynamic_cast<const kro::Battle::Item_AngelWing*>(effect) != nullptr ||
            (heal != nullptr && 2 * missingHP >= heal->healAmount)) {
            lifesavers.push_back(pickups.back());
        }
    }
    ExpertSituation situation{.player = player,
                              .enemies = livingEnemies,
                              .pickups = pickups,
                              .lifesavers = lifesavers,
                              .lanes = lanes,
                              .rocks = rocks,
                              .clearances = clearances,
                              .previous = previousWish,
                              .pickupReach = profile->pickupReach,
                              .loopSign = loopSign};
    // If the move component or the ground collider is absent, the situation keeps its default
    // speed or arena bounds.
    if (const auto* move = playerHP->owner()->GetComponent<kro::Battle::MoveComponent>())
        situation.playerSpeed = move->moveSpeed;
    const kro::Battle::StageEnvironment* environment = gameMain->gameStat.stageEnvironment;
    if (environment != nullptr && environment->groundCollider != nullptr) {
        const platform::Bounds ground = environment->groundCollider->GetBounds();
        situation.arenaMin = ground.Min();
        situation.arenaMax = ground.Max();
    }
    // Remembered before ClearDirection bends it around walls, so the next call receives the
    // expert's own choice and not the direction actually walked.
    previousWish = ExpertDirection(situation);
    return previousWish;
}

// Needs two calls to get going: the first one that finds the touches idle only puts the finger
// down, and a later one moves it. While a gesture is still being played the direction is dropped.
void BattlePilot::Steer(PilotContext& context, const platform::Vec3& direction) {
    if (!context.touches.Idle()) {
        return;
    }
    if (!fingerDown) {
        context.touches.Down(kStickCentre);
        fingerDown = true;
        return;
    }
    // The world's x and z map to the screen's x and y around the centre: +x puts the finger at
    // (660, 480), +z at (540, 600).
    context.touches.MoveTo(kStickCentre + platform::Vec2{direction.x, direction.z} * kStickReach);
}

void BattlePilot::ReportHit(PilotContext& context, const platform::Vec3& player, int lost) const {
    constexpr float kCloseReach = 4.0F;  // world units; enemies farther off are not what hit
    char line[160];
    // The wall distance comes from the latest look around, which may be some frames old, and is
    // capped at kLookAhead: 5.0 means that no wall was found within reach.
    std::snprintf(line, sizeof line, "battle: %.2f s  hit for %d hp at (%.1f, %.1f), nearest wall %.1f;",
                  static_cast<double>(playTime), lost, static_cast<double>(player.x),
                  static_cast<double>(player.z),
                  static_cast<double>(*std::min_element(clearances.begin(), clearances.end())));
    std::string text = line;
    for (const auto& root : context.scene.Roots()) {
        const kro::Battle::HitpointComponent* hp = EnemyHitPoints(*root);
        if (hp == nullptr || hp->currentHP <= 0) continue;
        const platform::Vec3 offset = root->GetTransform().Position() - player;
        const float distance = glm::length(platform::Vec3{offset.x, 0.0F, offset.z});
        if (distance >= kCloseReach) continue;
        std::snprintf(line, sizeof line, " %s %.1f", EnemyKind(*hp->owner()), static_cast<double>(distance));
        text += line;
    }
    context.report(text);
}

std::string BattlePilot::ProgressLine(int enemies) const {
    char line[192];
    const platform::Vec3 at = playerHP->owner()->transform->Position();
    std::snprintf(
        line, sizeof line, "battle: %3.0f s  hp %d/%d  at (%.1f, %.1f)  enemies %d  defeated %d  damage %d",
        static_cast<double>(playTime), playerHP->currentHP, playerHP->maxHP, static_cast<double>(at.x),
        static_cast<double>(at.z), enemies, summary.enemiesDefeated, summary.damageDealt);
    return line;
}

// Runs once per floor: setting `ended` sends later frames to PressRestartWhenShown. The finger is
// lifted first so that the touch is free for the restart tap.
void BattlePilot::EndFloor(PilotContext& context) {
    if (fingerDown) {
        context.touches.Up();
    }
    fingerDown = false;
    // Brings in the last frame's damage and events before the summary is printed and possibly
    // added to the run's totals.
    TakeCounts();
    summary.ended = true;
    summary.cleared = playerHP == nullptr || playerHP->currentHP > 0;
    summary.secondsSurvived = playTime;
    summary.playerHP = playerHP != nullptr ? playerHP->currentHP : 0;
    summary.playerMaxHP = playerHP != nullptr ? playerHP->maxHP : 0;
    char line[320];
    std::snprintf(line, sizeof line,
                  "battle summary: floor %d %s, survived %.1f s, enemies defeated %d (+%d at the time-out), "
                  "damage dealt %d, %s, player hp %d/%d",
                  summary.floor, summary.cleared ? "cleared" : "failed",
                  static_cast<double>(summary.secondsSurvived), summary.enemiesDefeated,
                  summary.enemiesTimedOut, summary.damageDealt, EarningsText(summary).c_str(),
                  summary.playerHP, summary.playerMaxHP);
    context.report(line);
    ++context.progress.floorsFinished;
    ++context.progress.run.floorsPlayed;
    // A floor with floors left is over for good (the clear grants every pickup left); the run's last
    // floor is added when the result screen's restart is pressed.
    if (!ResultScreenShown()) {
        context.progress.run.totals += summary;
    }
}

bool BattlePilot::ResultScreenShown() const {
    const kro::Battle::Canvases* canvases = gameMain->canvases;
    if (canvases == nullptr) {
        return false;
    }
    // A generic lambda, because the two canvases are of different types.
    const auto shown = [](const auto* canvas) { return canvas != nullptr && canvas->Object().ActiveSelf(); };
    return shown(canvases->failedCanvas) || shown(canvases->clearCanvas);
}

// Expects fresh counts in the summary: the caller runs TakeCounts first, so pickups that landed
// after the floor ended still join the totals.
void BattlePilot::EndRun(PilotContext& context, bool cleared) const {
    RunSummary& run = context.progress.run;
    run.totals += summary;
    run.ended = true;
    run.cleared = cleared;
    run.lastFloor = summary.floor;
    run.lastingGems = kro::Common::Singleton::Get().saveData.gem;
}

void BattlePilot::ReportResult(PilotContext& context, const kro::Battle::AResultCanvas& canvas) const {
    const auto gems = gameMain->gameStat.currencies.GetElement(kro::Battle::Resources().currencyTYpe_Gem);
    const int runGems = gems ? gems->value.currentAmount : 0;
    const kro::Common::SaveData& save = kro::Common::Singleton::Get().saveData;
    std::string panels;
    for (const kro::Battle::AContentRoot* content : canvas.contentRoots) {
        if (content != nullptr && content->Object().ActiveSelf()) {
            panels += (panels.empty() ? "" : ", ") + content->Object().name;
        }
    }
    // The pointer is cast to the base class so that both sides of the comparison have the same
    // type; which canvas it is decides between clear and failed.
    const bool clear =
        &canvas == static_cast<const kro::Battle::AResultCanvas*>(gameMain->canvases->clearCanvas);
    // Comes before the report, because the line below prints the run's totals, which include this
    // floor only after this call.
    EndRun(context, clear);
    context.report(std::string("result: ") + (clear ? "stage clear" : "failed") + " on floor " +
                   std::to_string(summary.floor) + ", run gems " + std::to_string(runGems) +
                   ", lasting gems " + std::to_string(save.gem) + ", panels [" + panels + "], run " +
                   EarningsText(context.progress.run.totals));
}

void BattlePilot::PressRestartWhenShown(PilotContext& context) {
    // Waiting for idle touches lets the finger lift from EndFloor finish before the tap begins;
    // `pressedRestart` keeps the result from being added to the run again on later frames.
    if (pressedRestart || gameMain->canvases == nullptr || !context.touches.Idle()) {
        return;
    }
    for (kro::Battle::AResultCanvas* canvas :
         {static_cast<kro::Battle::AResultCanvas*>(gameMain->canvases->failedCanvas),
          static_cast<kro::Battle::AResultCanvas*>(gameMain->canvases->clearCanvas)}) {
        if (canvas == nullptr || !canvas->Object().ActiveSelf() || canvas->reStartButton == nullptr) {
            continue;
        }
        // The screen can be active before its buttons are. Nothing is reported or pressed until
        // they show, and the check repeats each frame.
        if (canvas->buttonsRoot == nullptr || !canvas->buttonsRoot->Object().ActiveInHierarchy()) {
            continue;
        }
        const auto* rect = canvas->reStartButton->Object().GetComponent<platform::UiRect>();
        if (rect == nullptr) {
            continue;
        }
        // EndFloor took the counts earlier, but the listeners have kept counting since.
        TakeCounts();
        ReportResult(context, *canvas);
        TapWidget(context.touches, *rect);
        pressedRestart = true;
        context.progress.restartPressed = true;
        context.report("battle: pressed RESTART, back to the title");
    }
}

void BattlePilot::OnFrame(PilotContext& context, float deltaTime) {
    if (gameMain == nullptr || playerHP == nullptr) {
        return;
    }
    if (!listening) {
        Listen();
    }
    if (summary.ended) {
        PressRestartWhenShown(context);
        return;
    }
    if (gameMain->FloorEnded()) {
        const platform::Vec3 player = playerHP->owner()->transform->Position();
        // One last look, so that damage done in the closing frame reaches `heard` before EndFloor
        // copies it. The hit that ended the floor gets its line here too.
        WatchEnemies(context, player);
        if (playerHP->currentHP < lastPlayerHP)
            ReportHit(context, player, lastPlayerHP - playerHP->currentHP);
        EndFloor(context);
        return;
    }
    // While the updater is off the play clock stands still and the bot does not steer.
    // lastPlayerHP is kept, so a loss in the meantime is reported on the next frame of play.
    if (gameMain->updater == nullptr || !gameMain->updater->IsEnabled()) {
        return;
    }
    playTime += deltaTime;
    const platform::Vec3 player = playerHP->owner()->transform->Position();
    const platform::Vec3 away = WatchEnemies(context, player);
    if (playerHP->currentHP < lastPlayerHP) ReportHit(context, player, lastPlayerHP - playerHP->currentHP);
    lastPlayerHP = playerHP->currentHP;
    TakeCounts();
    reactionWait = std::max(0.0F, reactionWait - deltaTime);
    // Counts down every frame, but the look itself waits for a steering decision. A profile that
    // reacts more slowly than kFramesPerLook therefore looks around at each decision.
    --framesToNextLook;
    if (!holdStill && reactionWait <= 0.0F) {
        reactionWait = profile->reactionSeconds;
        if (framesToNextLook <= 0) {
            clearances = LookAround(context, player);
            framesToNextLook = kFramesPerLook;
        }
        // A pickup reach above zero selects the expert, which works from livingEnemies and does
        // not use `away`. Otherwise the scale sets the push: 0 ignores enemies, and a negative
        // value walks towards them.
        const platform::Vec3 wish = profile->pickupReach > 0.0F
                                        ? ExpertWish(context, player)
                                        : WalkDirection(player, away * profile->enemyPushScale, loopSign);
        Steer(context, ClearDirection(wish, clearances));
    }
    if (playTime >= nextReport) {
        // Advances by a fixed second instead of restarting from playTime, so the reports do not
        // drift with the frame length.
        nextReport += 1.0F;
        constexpr float kStuckDistance = 0.5F;  // less than this in a second of walking: blocked
        if (glm::distance(player, lastReportedPosition) < kStuckDistance) {
            // Reversing the loop sends the bot back the way it came. The sign is also handed to
            // the expert, so both ways of steering respond.
            loopSign = -loopSign;
        }
        lastReportedPosition = player;
        context.report(ProgressLine(enemiesOnFloor));
    }
}

void RegisterBattlePilot() {
    // The factory builds a new pilot at each call, so pilots share no state.
    RegisterPilot("BattleScene", [] { return std::make_unique<BattlePilot>(); });
}

}  // namespace kro::bot
