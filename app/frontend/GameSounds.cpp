#include "app/frontend/GameSounds.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/frontend/SoundCues.h"
#include "backpack/GameMain.h"
#include "battle/GameMain.h"
#include "battle/components/BulletComponent.h"
#include "battle/components/GunComponent.h"
#include "battle/components/HitpointComponent.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/guns/Grenede.h"
#include "battle/guns/HandGun.h"
#include "battle/guns/RocketLauncher.h"
#include "battle/guns/ShotGun.h"
#include "battle/items/DropItemComponent.h"
#include "battle/items/ItemGetters.h"
#include "data/master/ItemStatus.h"
#include "framework/backpack/MasterSystem.h"
#include "framework/battle/MasterSystem.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RefusalShake.h"

namespace kro::app {
namespace {

bool IsEnemy(const Battle::HitpointComponent& hitpoint) {
    const Tessel::Entity* entity = hitpoint.owner();
    return entity != nullptr && entity->GetComponent<Battle::AIInputComponent>() != nullptr;
}

std::string_view ShotCue(const Battle::GunComponent& gun) {
    const Battle::AGunAttackFunction* attack =
        gun.gunStatus != nullptr ? gun.gunStatus->gunAttackFunc.Item() : nullptr;
    if (dynamic_cast<const Battle::ShotGun*>(attack) != nullptr) return cue::kShotShotGun;
    if (dynamic_cast<const Battle::RocketLauncher*>(attack) != nullptr) return cue::kShotRocket;
    if (dynamic_cast<const Battle::Grenede*>(attack) != nullptr) return cue::kShotGrenade;
    return cue::kShotHandGun;
}

std::string_view PickupCue(const Battle::DropItemComponent& item) {
    const Battle::AItemGetFunc* kind = item.itemGetAttribute.Item();
    if (dynamic_cast<const Battle::Item_Money*>(kind) != nullptr) return cue::kPickupMoney;
    if (dynamic_cast<const Battle::Item_Gem*>(kind) != nullptr) return cue::kPickupGem;
    if (dynamic_cast<const Battle::Item_EXPOrb*>(kind) != nullptr) return cue::kPickupExperience;
    if (dynamic_cast<const Battle::Item_AngelWing*>(kind) != nullptr) return cue::kPickupWing;
    return cue::kPickupHeal;
}

// Queues a cue for after the frame; the scene's listeners may outlive the scene's sounds.
template <class Heard>
auto CueSayer(std::weak_ptr<Heard> weak) {
    return [weak = std::move(weak)](std::string_view name) {
        if (auto alive = weak.lock()) alive->cues.push_back(name);
    };
}

}  // namespace

struct GameSounds::Heard {
    std::vector<std::string_view> cues;                   // this frame's, played after it
    std::vector<const Battle::BulletComponent*> shots;    // bullets spawned this frame
    std::unordered_set<const platform::Button*> buttons;  // listened to
    const Battle::GameStat* battleStat = nullptr;
    int level = 0;
    // Buttons may be made after the load: as the scene starts, or in answer to a tap (the title's upgrade
    // rows appear when its shop first opens). Both are looked for after the frame.
    bool lookForButtons = true;
};

GameSounds::GameSounds(platform::AudioService& audio) : audio(audio) {}

GameSounds::~GameSounds() = default;

void GameSounds::SceneChanged(platform::Scene& changed) {
    scene = &changed;
    heard = std::make_shared<Heard>();
    attached = false;
    ListenToButtons();
    Attach();
}

void GameSounds::ListenToButtons() {
    const auto refused = [say = CueSayer(std::weak_ptr<Heard>(heard))] { say(cue::kRefusal); };
    std::vector<platform::Button*> buttons;
    for (const auto& root : scene->Roots()) root->GetComponentsInChildren(buttons, true);
    for (platform::Button* button : buttons) {
        if (!heard->buttons.insert(button).second) continue;
        button->onClick.AddListener([weak = std::weak_ptr<Heard>(heard)] {
            if (auto alive = weak.lock()) {
                alive->cues.push_back(cue::kTap);
                alive->lookForButtons = true;
            }
        });
        // A button that shakes when it cannot act is refusing something the player asked for.
        if (button->Object().GetComponent<platform::RefusalShake>() != nullptr)
            button->onRefused.AddListener(refused);
    }
}

void GameSounds::Attach() {
    if (attached || scene == nullptr) return;
    platform::SceneObject* main = scene->Find("GameMain");
    if (main == nullptr) {
        attached = true;  // a scene without game events (the title): taps only
        return;
    }
    if (main->GetComponent<Battle::GameMain>() != nullptr) {
        attached = AttachBattle(*main);
    } else if (main->GetComponent<BackPack::GameMain>() != nullptr) {
        attached = AttachBackpack(*main);
    } else {
        attached = true;
    }
}

bool GameSounds::AttachBattle(platform::SceneObject& main) {
    auto& battle = *main.GetComponent<Battle::GameMain>();
    auto* master = battle.updater != nullptr
                       ? dynamic_cast<Battle::MasterSystem*>(battle.updater->masterSystem)
                       : nullptr;
    if (master == nullptr) return false;  // not started yet: try again after the next frame
    heard->battleStat = &battle.gameStat;
    heard->level = battle.gameStat.currentLevel;
    const std::weak_ptr<Heard> weak = heard;
    const auto say = CueSayer(weak);
    Battle::GameEvent& events = master->GetGameEvent();
    events.onSpawnedEntity.Append([weak](Tessel::Entity& entity) {
        const auto* bullet = entity.GetComponent<Battle::BulletComponent>();
        if (auto alive = weak.lock(); alive && bullet != nullptr) alive->shots.push_back(bullet);
    });
    events.onDamage.Append(
        [say](const Battle::HitpointList& targets, int amount, bool, const Battle::BuffList&) {
            if (amount <= 0) return;  // heals have their pickup sound
            const bool enemyHit =
                std::any_of(targets.begin(), targets.end(), [](const Battle::HitpointComponent* target) {
                    return target != nullptr && IsEnemy(*target);
                });
            if (enemyHit) say(cue::kHit);
        });
    events.onDead.Append([say](const Battle::HitpointComponent& hitpoint) {
        if (IsEnemy(hitpoint) && hitpoint.currentHP <= 0) say(cue::kKill);
    });
    events.onGetItem.Append(
        [say](Tessel::Entity&, Battle::DropItemComponent& item) { say(PickupCue(item)); });
    events.onGameCleared.Append([say] { say(cue::kFloorClear); });
    events.onGameFailed.Append([say] { say(cue::kDefeat); });
    return true;
}

bool GameSounds::AttachBackpack(platform::SceneObject& main) {
    // The updater is handed the master system once the scene has started up.
    const auto* updater = main.GetComponent<BackPack::GameMainUpdater>();
    BackPack::MasterSystem* master = updater != nullptr ? updater->masterSystem : nullptr;
    if (master == nullptr) return false;
    const auto say = CueSayer(std::weak_ptr<Heard>(heard));
    BackPack::GameEvent& events = master->GetGameEvent();
    events.onWeaponBought.Append([say](BackPack::GridWeaponComponent&) { say(cue::kPurchase); });
    events.onConsumeMoney.Append([say](int) { say(cue::kPurchase); });
    // A shop weapon going back to its slot is a purchase that did not happen.
    events.onWeaponReverseShopPosition.Append([say](BackPack::GridWeaponComponent&) { say(cue::kRefusal); });
    return true;
}

void GameSounds::AfterFrame() {
    if (!heard) return;
    Heard& now = *heard;
    if (now.lookForButtons) {
        now.lookForButtons = false;
        ListenToButtons();
    }
    Attach();
    std::vector<const Battle::GunComponent*> guns;
    for (const Battle::BulletComponent* bullet : now.shots) {
        const Battle::GunComponent* gun = bullet->firedGun;
        if (gun == nullptr || std::find(guns.begin(), guns.end(), gun) != guns.end()) continue;
        guns.push_back(gun);  // a shotgun's pellets are one shot
        Play(ShotCue(*gun));
    }
    now.shots.clear();
    if (now.battleStat != nullptr && now.battleStat->currentLevel > now.level) Play(cue::kLevelUp);
    if (now.battleStat != nullptr) now.level = now.battleStat->currentLevel;
    // Several hits in one frame are one sound: a crowd hit by a blast would clip otherwise.
    std::vector<std::string_view> played;
    for (std::string_view name : now.cues) {
        if (std::find(played.begin(), played.end(), name) != played.end()) continue;
        played.push_back(name);
        Play(name);
    }
    now.cues.clear();
}

void GameSounds::Play(std::string_view name) {
    audio.Play(std::string(name));
}

}  // namespace kro::app
