// What the shipped content lets happen in a fight: every kind of shot and
// every buff that does something in battle must be carried by some gun,
// enemy or pickup a player meets, and whoever a buff is meant for must be
// able to take it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>

#include "battle/Groups.h"
#include "battle/buffs/BuffType.h"
#include "battle/buffs/Buff_MoveStop.h"
#include "battle/buffs/Buff_Muteki.h"
#include "battle/bullets/Bullet_Grenede.h"
#include "battle/bullets/Bullet_Normal.h"
#include "battle/bullets/Bullet_RocketLauncher.h"
#include "battle/bullets/Bullet_ThrowableObj.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/enemies/ObjectThrow.h"
#include "battle/guns/AGunAttackFunction.h"
#include "battle/items/DropItemComponent.h"
#include "battle/items/ItemDropperComponent.h"
#include "battle/items/ItemGetters.h"
#include "battle/items/ItemType.h"
#include "content/Game.h"
#include "content/battle/enemies/EnemyTemplates.h"
#include "data/master/ItemStatus.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "framework/battle/EntityComponent.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/DataDirectory.h"
#include "support/TempDir.h"

namespace kro::scenario {
namespace {

// The template's component of class T, or nullptr.
template <class T>
const T* Find(const platform::SceneObject& object) {
    // The object must carry an EntityComponent, since its component list is read without a check.
    // The first entry in list order that casts to T wins, and a class derived from T counts as a
    // match.
    for (const auto& component : object.GetComponent<Battle::EntityComponent>()->components)
        if (const auto* found = dynamic_cast<const T*>(component.get())) return found;
    return nullptr;
}

std::type_index BulletKindOf(const platform::SceneObject& bulletTemplate) {
    // Binding the item to a reference lets typeid report the concrete bullet class behind the base
    // type. Applied to a pointer it would name the pointer's declared type, and all kinds would
    // compare equal.
    const Battle::ABulletTypeFunc& kind = *Find<Battle::BulletComponent>(bulletTemplate)->bulletType.Item();
    return typeid(kind);
}

class ShippedCombatContent : public ::testing::Test {
protected:
    // The data directory is switched before Init, so the singleton starts on this test's own
    // folder and not on an earlier test's. Init hands back a sequence, and the loop steps it until
    // MoveNext reports the end.
    void SetUp() override {
        platform::SetDataDirectory(dataDir.Path());
        Common::Singleton::ResetForTesting();
        content::InstallGame();
        platform::Sequence start = Common::Singleton::Init();
        while (start.MoveNext()) {
        }
    }
    // The singleton goes first, while the directory it was set up with is still configured. The
    // path is then cleared so the next test does not inherit this one.
    void TearDown() override {
        Common::Singleton::ResetForTesting();
        platform::SetDataDirectory({});
    }

    static const content::EnemyTemplates& Enemies() { return content::BuildEnemyTemplates(); }
    // The list is written by hand, and all three tests walk it. A new enemy template is not
    // checked until it is added here.
    static std::vector<const platform::SceneObject*> EnemyKinds() {
        return {Enemies().chaser, Enemies().thrower, Enemies().charger, Enemies().boss};
    }
    static std::vector<const Common::GunStatus*> Guns() {
        std::vector<const Common::GunStatus*> guns;
        // The item list mixes several kinds of status, so the cast keeps just the guns. The
        // returned pointers do not own what they point to.
        for (const auto& item : Common::Singleton::Get().resourceData->itemStatuses())
            if (const auto* gun = dynamic_cast<const Common::GunStatus*>(item.get())) guns.push_back(gun);
        return guns;
    }

    kro::testing::TempDir dataDir;
};

TEST_F(ShippedCombatContent, EveryKindOfShotIsFiredBySomeGunOrEnemy) {
    std::set<std::type_index> fired;
    for (const Common::GunStatus* gun : Guns())
        fired.insert(BulletKindOf(*gun->gunAttackFunc.Item()->bulletPrefab));
    // A gun adds the kind of its one bullet prefab. An enemy adds one kind for each throwing
    // attack in its pattern, and its other attacks are passed over.
    for (const platform::SceneObject* enemy : EnemyKinds()) {
        for (const auto& attack : Find<Battle::AIInputComponent>(*enemy)->attackPattern)
            if (const auto* thrower = dynamic_cast<const Battle::ObjectThrow*>(attack.Item()))
                fired.insert(BulletKindOf(*thrower->throwObjectPrefab));
    }
    // The sets are compared for equality, which works both ways: a kind that nothing fires fails
    // the test, and so does a fired kind that is not listed here. A new bullet class needs an
    // entry.
    const std::set<std::type_index> everyKind{typeid(Battle::Bullet_Normal), typeid(Battle::Bullet_Grenede),
                                              typeid(Battle::Bullet_RocketLauncher),
                                              typeid(Battle::Bullet_ThrowableObj)};
    EXPECT_EQ(fired, everyKind);
}

TEST_F(ShippedCombatContent, SomeGunsStunAndEveryEnemyCanBeStunned) {
    int stunning = 0;
    for (const Common::GunStatus* gun : Guns()) {
        for (const auto& buff : gun->attackStatus.takeBuffs) {
            if (dynamic_cast<const Battle::Buff_MoveStop*>(buff->buffFunc.Item()) == nullptr) continue;
            // The count keeps the test from passing on emptiness: with no stun buff on any gun,
            // the duration checks would not run at all.
            ++stunning;
            // Both bounds are exclusive: 0.5 passes, while 0 and 1.0 fail.
            EXPECT_GT(buff->activeTime, 0.0F);
            EXPECT_LT(buff->activeTime, 1.0F) << gun->name << ": a stun is a moment, not a freeze";
        }
    }
    EXPECT_GT(stunning, 0) << "no shipped gun stuns";
    for (const platform::SceneObject* enemy : EnemyKinds())
        EXPECT_NE(Find<Battle::BuffRecieverComponent>(*enemy), nullptr)
            << enemy->name << " cannot take a stun";
}

TEST_F(ShippedCombatContent, SomeEnemyMayDropTheInvincibilityPickup) {
    bool drops = false;
    for (const platform::SceneObject* enemy : EnemyKinds()) {
        // Every enemy here needs an ItemDropperComponent, and every listed drop a prefab with a
        // DropItemComponent, because the results of Find are used directly.
        for (const Battle::ItemDropInfo& drop : Find<Battle::ItemDropperComponent>(*enemy)->otherDropItems) {
            const auto* item = Find<Battle::DropItemComponent>(*drop.itemType->itemPrefab.Item()->Get());
            const auto* wing = dynamic_cast<const Battle::Item_AngelWing*>(item->itemGetAttribute.Item());
            // One matching drop on one enemy is enough. The null test on wing comes first because
            // buffType is read through it, and a drop listed with a rate of 0 does not count.
            drops = drops ||
                    (wing != nullptr && drop.dropRateAgainst1Item > 0 &&
                     dynamic_cast<const Battle::Buff_Muteki*>(wing->buffType->buffFunc.Item()) != nullptr);
        }
    }
    EXPECT_TRUE(drops);
}

}  // namespace
}  // namespace kro::scenario
