// A small battle world for the battle system tests: the process tables, a
// singleton with a battle tuning record and one stage, an engine scene, and
// a real battle master system built from the systems a test names. Helpers
// make characters (player, enemies) with hit points and attackers with
// their own colliders and listeners, and count the events a test cares about.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleGroups.h"
#include "battle/BattleResources.h"
#include "battle/ColliderTriggerListener.h"
#include "battle/GameStat.h"
#include "battle/Groups.h"
#include "battle/LayerDefinition.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/items/ItemDropperComponent.h"
#include "battle/ui/Canvases.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "framework/ECSDefinition.h"
#include "framework/EntityManager.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/MasterSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace kro::Battle::testing {

// A test calls Build with the systems it needs, then spawns characters or attackers and steps time
// with Frame. Until Build has run, master is null, so events(), items(), Frame, System and the
// spawning helpers must not be used.
class BattleFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.125F;  // exact in binary, so frame times add up exactly

    BattleFixture() {
        // The ECS definition is shared by the whole process, so it is cleared before Init, and the
        // battle groups are registered afresh for each test.
        Tessel::ECSDefinition::ResetForTesting();
        Tessel::ECSDefinition::Init();
        RegisterBattleGroups();
        kro::Common::Singleton& singleton = kro::Common::Singleton::Create();
        // The singleton gets a pointer to a member of this fixture, so the destructor has to reset
        // it before that member is destroyed.
        singleton.resourceData = &resources;
        resources.battle = std::make_shared<BattleResources>();
        kro::Common::StageData stage;
        stage.name = "TestStage";
        stage.floorDatas.resize(2);
        // The list takes a copy, so later changes to the stage must be made through
        // resources._stageDatas.
        resources._stageDatas.push_back(stage);
        canvasHolder = &engine.Current().CreateObject("Canvases").AddComponent<Canvases>();
    }
    ~BattleFixture() override {
        // The master system is destroyed while the singleton and the ECS definition still exist.
        // The scene, the resources and the stat are members and outlive this body.
        master.reset();
        kro::Common::Singleton::ResetForTesting();
        Tessel::ECSDefinition::ResetForTesting();
    }

    BattleResources& battle() { return *resources.battle; }

    // Builds the master system from the given systems, in order.
    template <class... Systems>
    void Build() {
        // The systems are created from left to right, which is the order the master system
        // receives them in. Build does not call InitializeAllSystem, so a test that needs it calls
        // it afterwards.
        std::vector<std::unique_ptr<AGameSystem>> systems;
        (systems.push_back(std::make_unique<Systems>()), ...);
        master = std::make_unique<MasterSystem>(stat, *canvasHolder, std::move(systems));
    }
    template <class T>
    T& System() const {
        // Returns the first system that is a T or derives from it, and throws if Build was not
        // given one.
        for (AGameSystem* system : master->Systems()) {
            if (auto* found = dynamic_cast<T*>(system)) return *found;
        }
        throw std::logic_error("no such system in the fixture");
    }
    GameEvent& events() const { return master->GetGameEvent(); }
    SystemBaseItems& items() const { return master->GetSystemBaseItems(); }
    void Frame(int frames = 1) {
        // Eight frames of 0.125 s make exactly one second, so a test can turn times into frame
        // counts without rounding.
        for (int i = 0; i < frames; ++i) master->OnUpdate(kFrame);
    }

    // The pointers refer to parts of the scene object and its entity. A copy of this struct owns
    // nothing and is valid only while the object lives.
    struct Character {
        platform::SceneObject* object = nullptr;
        Tessel::Entity* entity = nullptr;
        HitpointComponent* hp = nullptr;
        platform::BoxCollider* damageCollider = nullptr;
        platform::BoxCollider* bodyCollider = nullptr;
    };
    // A character with hit points whose damage collider carries its listener; not yet announced.
    Character MakeCharacter(const std::string& name, const std::string& tag, int maxHP, bool enemy) {
        platform::SceneObject& object = engine.Current().CreateObject(name);
        object.tag = tag;
        object.SetLayer(enemy ? LayerDefinition::LAYERNUMBER_BATTLEDEFAULT
                              : LayerDefinition::LAYERNUMBER_PLAYER);
        auto& body = object.AddComponent<platform::RigidBody>();
        Character character;
        character.object = &object;
        character.bodyCollider = &object.AddComponent<platform::BoxCollider>(platform::Vec3{1, 2, 1});
        // The damage collider is 0.2 wider than the body in x and z and equally high. It is a
        // trigger, so it reports overlaps without blocking, while the body collider stays solid.
        character.damageCollider = &object.AddComponent<platform::BoxCollider>(platform::Vec3{1.2F, 2, 1.2F});
        character.damageCollider->SetTrigger(true);
        auto& listener = object.AddComponent<ColliderTriggerListener>();
        auto& holder = object.AddComponent<EntityComponent>();
        // An enemy gets AI input, movement on the rigid body and an item dropper, while any other
        // character gets player input. These components are added before ToEntity makes the entity
        // from the holder.
        if (enemy) holder.Emplace<AIInputComponent>();
        character.hp = &holder.Emplace<HitpointComponent>();
        character.hp->maxHP = maxHP;
        character.hp->damageRecieveCollider = character.damageCollider;
        character.hp->damageRecieveListener = &listener;
        if (enemy) {
            auto& move = holder.Emplace<MoveComponent>();
            move.rigidbody = &body;
            holder.Emplace<ItemDropperComponent>();
        } else {
            holder.Emplace<PlayerInputComponent>();
        }
        character.entity = &holder.ToEntity();
        listener.owner = character.entity;  // what HitpointSystem does when the character spawns
        return character;
    }
    Character Spawn(const std::string& name, const std::string& tag, int maxHP, bool enemy) {
        Character character = MakeCharacter(name, tag, maxHP, enemy);
        // The spawn event comes last, so its handlers find the character complete. A test that
        // must change components before that calls MakeCharacter and raises the event itself.
        events().onSpawnedEntity.Raise(*character.entity);
        return character;
    }

    struct Attacker {
        platform::SceneObject* object = nullptr;
        Tessel::Entity* entity = nullptr;
        AttackerComponent* attacker = nullptr;
        platform::BoxCollider* collider = nullptr;
    };
    // With the default critical power of 1, a critical hit deals the same amount as a normal one,
    // so tests that leave the defaults can expect exactly the given power.
    Attacker SpawnAttacker(const std::string& tag, int power, float criticalRate = 0,
                           float criticalPower = 1) {
        platform::SceneObject& object = engine.Current().CreateObject("Attacker");
        object.tag = tag;
        // A kinematic body is not moved by gravity or collisions, so the attacker stays where the
        // test puts it.
        object.AddComponent<platform::RigidBody>().SetKinematic(true);
        Attacker made;
        made.object = &object;
        made.collider = &object.AddComponent<platform::BoxCollider>(platform::Vec3{1, 1, 1});
        made.collider->SetTrigger(true);
        auto& listener = object.AddComponent<ColliderTriggerListener>();
        auto& holder = object.AddComponent<EntityComponent>();
        made.attacker = &holder.Emplace<AttackerComponent>();
        made.attacker->attackCollider = made.collider;
        made.attacker->listener = &listener;
        // The attack values are set before the spawn event, so a handler that reads them gets the
        // test's numbers.
        made.attacker->attackStatus.power = power;
        made.attacker->attackStatus.criticalRate = criticalRate;
        made.attacker->attackStatus.criticalPower = criticalPower;
        made.entity = &holder.ToEntity();
        events().onSpawnedEntity.Raise(*made.entity);
        return made;
    }
    // What the physics step reports when `other` enters the attacker's trigger.
    static void Touch(const Attacker& attacker, platform::Collider& other) {
        // The call goes straight to the listener, so collider positions, layers and the physics
        // step play no part. The attacker's object must carry a listener, as SpawnAttacker
        // ensures.
        attacker.object->GetComponent<ColliderTriggerListener>()->OnTriggerEnter(other);
    }

    platform::Engine engine;
    kro::Common::ResourcesData resources;
    GameStat stat;
    Canvases* canvasHolder = nullptr;
    // Declared last, so it would also be destroyed before the members it was built from.
    std::unique_ptr<MasterSystem> master;
};

// Records every onDamage batch and onDead of a master system.
struct DamageLog {
    struct Batch {
        // The targets are copied, because the event passes its list by reference.
        std::vector<HitpointComponent*> targets;
        int amount;
        bool critical;
    };
    std::vector<Batch> batches;
    std::vector<HitpointComponent*> deaths;

    // The handlers hold this, so the log must stay in place and outlive each raise of these
    // events. Create it after Build, because another Build brings a new master system with its own
    // events.
    explicit DamageLog(GameEvent& events) {
        events.onDamage.Append(
            [this](const HitpointList& targets, int amount, bool critical, const BuffList&) {
                batches.push_back({targets, amount, critical});
            });
        events.onDead.Append([this](HitpointComponent& hp) { deaths.push_back(&hp); });
    }
};

}  // namespace kro::Battle::testing
