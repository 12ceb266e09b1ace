// A small battle world for the enemy tests: the process tables, a singleton
// with a battle tuning record and an enemy definition, an engine scene, the
// battle bundles with their entity manager, and a player standing at the
// origin. Helpers build enemy templates in the fixed component layout.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/BattleGroups.h"
#include "battle/BattleResources.h"
#include "battle/GameStat.h"
#include "battle/StageEnvironment.h"
#include "battle/components/AttackerComponent.h"
#include "battle/components/HitpointComponent.h"
#include "battle/components/HumanComponent.h"
#include "battle/components/MoveComponent.h"
#include "battle/enemies/AIInputComponent.h"
#include "battle/items/ItemDropperComponent.h"
#include "data/master/EnemyDefinition.h"
#include "data/master/ResourcesData.h"
#include "data/save/Singleton.h"
#include "framework/ECSDefinition.h"
#include "framework/EntityManager.h"
#include "framework/battle/EntityComponent.h"
#include "framework/battle/GameEvent.h"
#include "framework/battle/GameFunction.h"
#include "framework/battle/SystemBaseItems.h"
#include "framework/battle/TweenSystem.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace kro::Battle::testing {

class EnemyFixture : public ::testing::Test {
protected:
    EnemyFixture() {
        Tessel::ECSDefinition::ResetForTesting();
        Tessel::ECSDefinition::Init();
        RegisterBattleGroups();
        kro::Common::Singleton& singleton = kro::Common::Singleton::Create();
        singleton.resourceData = &resources;
        resources.battle = std::make_shared<BattleResources>();
        battle().enemyDefinition = &definition;
        manager = std::make_unique<Tessel::EntityManager>(events);
        items.entityManager = manager.get();
        items.gameEvent = &events;
        items.gameFunction = &functions;
        items.gameStat = &stat;

        platform::SceneObject& player = engine.Current().CreateObject("Player");
        player.tag = "Player";
        stat.playerEC = &player.AddComponent<EntityComponent>();
        TweenSystem::timeInFrame = kFrame;
    }
    ~EnemyFixture() override {
        manager->OnDestroy();
        kro::Common::Singleton::ResetForTesting();
        Tessel::ECSDefinition::ResetForTesting();
    }

    // One frame of the battle's sequences, exact in binary so that waits add up exactly.
    static constexpr float kFrame = 0.125F;

    BattleResources& battle() { return *resources.battle; }
    void PlacePlayer(const platform::Vec3& position) {
        stat.playerEC->Object().GetTransform().SetPosition(position);
    }

    // An enemy template (detached) in the fixed layout: 0 AI, 1 hit points, 2 move,
    // 3 human look, 4 dropper, 5 body attacker.
    struct EnemyParts {
        platform::SceneObject* root = nullptr;
        EntityComponent* holder = nullptr;
        AIInputComponent* ai = nullptr;
        HitpointComponent* hp = nullptr;
        MoveComponent* move = nullptr;
        HumanComponent* human = nullptr;
        ItemDropperComponent* dropper = nullptr;
        AttackerComponent* attacker = nullptr;
        platform::AnimationController* animator = nullptr;
    };
    // The states and the trigger the enemy code plays.
    static std::shared_ptr<const platform::AnimationControllerData> Controller() {
        auto data = std::make_shared<platform::AnimationControllerData>();
        data->parameters = {{"FallImpact", platform::AnimationParameterType::Trigger, 0.0F}};
        platform::AnimationLayerData layer;
        for (const char* state :
             {"Idle & Move", "Falling", "MotionAttack", "ObjectThrow", "BeforeTackle", "Dying"}) {
            layer.states.push_back({state, 1.0F, 1.0F, true, nullptr});
        }
        data->layers = {layer};
        return data;
    }
    EnemyParts MakeEnemyTemplate(const char* name, int maxHP = 7, float speed = 2.0F, int aiPower = 4,
                                 int bodyPower = 8) {
        templates.push_back(platform::SceneObject::CreateDetached(name));
        EnemyParts parts;
        parts.root = templates.back().get();
        auto& body = parts.root->AddComponent<platform::RigidBody>();
        parts.animator = &parts.root->AddComponent<platform::AnimationController>(Controller());
        auto& renderer = parts.root->CreateChild("Visual").AddComponent<platform::SkinnedMeshRenderer>();
        parts.holder = &parts.root->AddComponent<EntityComponent>();
        parts.ai = &parts.holder->Emplace<AIInputComponent>();
        parts.ai->attackStatus.power = aiPower;
        parts.hp = &parts.holder->Emplace<HitpointComponent>();
        parts.hp->maxHP = maxHP;
        parts.hp->currentHP = maxHP;
        parts.move = &parts.holder->Emplace<MoveComponent>();
        parts.move->moveSpeed = speed;
        parts.move->rigidbody = &body;
        parts.human = &parts.holder->Emplace<HumanComponent>();
        parts.human->renderers = {&renderer};
        parts.human->animator = parts.animator;
        parts.dropper = &parts.holder->Emplace<ItemDropperComponent>();
        parts.attacker = &parts.holder->Emplace<AttackerComponent>();
        parts.attacker->attackStatus.power = bodyPower;
        return parts;
    }

    // A flat walkable floor of size x size units with its top at y = 0, around the
    // origin, with its navigation mesh built; the floor's environment for GameStat.
    void BuildArena(float size = 40.0F) {
        platform::SceneObject& ground = engine.Current().CreateObject("Ground");
        ground.GetTransform().localPosition = {0, -0.5F, 0};
        ground.AddComponent<platform::BoxCollider>(platform::Vec3(size, 1.0F, size));
        navSurface = &ground.AddComponent<platform::NavSurface>();
        auto& environment = ground.AddComponent<StageEnvironment>();
        environment.navMeshSurface = navSurface;
        stat.stageEnvironment = &environment;
        ASSERT_TRUE(navSurface->Build());
    }
    // Gives an enemy template a navigation agent (its AI's).
    static platform::NavAgent& AddAgent(const EnemyParts& parts) {
        auto& agent = parts.root->AddComponent<platform::NavAgent>();
        parts.ai->navMeshAgent = &agent;
        return agent;
    }
    // One engine frame (physics, navigation, behaviours) of kFrame seconds.
    void Step() { engine.Step(kFrame); }

    // A copy of a template in the scene, made into its entity (not yet announced).
    Tessel::Entity& Copy(const platform::SceneObject& original) {
        return functions.onSpawnEntityFromPool(*original.GetComponent<EntityComponent>());
    }

    platform::Engine engine;
    kro::Common::ResourcesData resources;
    kro::Common::EnemyDefinition definition;
    GameEvent events;
    GameFunction functions;
    GameStat stat;
    std::unique_ptr<Tessel::EntityManager> manager;
    SystemBaseItems items;
    std::vector<std::unique_ptr<platform::SceneObject>> templates;
    platform::NavSurface* navSurface = nullptr;
};

}  // namespace kro::Battle::testing
