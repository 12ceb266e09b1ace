/*
 * Checks how a human character's look follows its state: material on spawn, animator speed while
 * moving, and the change of look, frozen body and delayed removal on death. The fixture builds one
 * enemy with an animator and a skinned mesh, then each test drives the rendering system through
 * spawn and death events and frame steps. Removal is observed through onRemovedEntity, whose
 * entities are collected in removed.
 */
#include "battle/components/HumanComponent.h"
#include "battle/rendering/HumanRenderingSystem.h"
#include "framework/battle/TweenSystem.h"
#include "platform/animation/AnimationController.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/battle/screens/ScreensFixture.h"

namespace kro::Battle::testing {
namespace {

// Builds the smallest controller these tests need: one layer with a moving state and a dying
// state, and the float parameter the system writes. The names must match those the system and the
// tests use.
std::shared_ptr<const platform::AnimationControllerData> Controller() {
    auto data = std::make_shared<platform::AnimationControllerData>();
    data->parameters = {{"MoveSpeed", platform::AnimationParameterType::Float, 0.0F}};
    platform::AnimationLayerData layer;
    for (const char* name : {"Idle & Move", "Dying"}) {
        platform::AnimationStateData state;
        state.name = name;
        state.length = 1.0F;
        layer.states.push_back(state);
    }
    layer.defaultState = "Idle & Move";
    data->layers = {layer};
    return data;
}

class HumanRenderingSystemTest : public ScreensFixture {
protected:
    // The HumanComponent is emplaced on the holder after MakeCharacter has already produced the
    // entity, so it is also added to the entity by hand. It is filled in first, before any spawn
    // event is raised.
    HumanRenderingSystemTest() {
        battle().characterDisactivateColor = deadMat;
        Build<TweenSystem, HumanRenderingSystem>();
        events().onRemovedEntity.Append([this](Tessel::Entity& entity) { removed.push_back(&entity); });
        enemy = MakeCharacter("Enemy", "Character", 10, true);
        animator = &enemy.object->AddComponent<platform::AnimationController>(Controller());
        renderer = &enemy.object->CreateChild("Mesh").AddComponent<platform::SkinnedMeshRenderer>();
        auto& human = enemy.entity->gameObject->GetComponent<EntityComponent>()->Emplace<HumanComponent>();
        human.animator = animator;
        human.renderers = {renderer};
        human.initMat = ownMat;
        enemy.entity->AddComponent(human);
        move = enemy.entity->GetComponent<MoveComponent>();
    }
    // Sets the hit points to 0 before raising the event, so listeners see an enemy that is really
    // dead.
    void Kill() {
        enemy.hp->currentHP = 0;
        events().onDead.Raise(*enemy.hp);
    }

    std::shared_ptr<platform::Material> ownMat = std::make_shared<platform::Material>();
    std::shared_ptr<platform::Material> deadMat = std::make_shared<platform::Material>();
    Character enemy;
    platform::AnimationController* animator = nullptr;
    platform::SkinnedMeshRenderer* renderer = nullptr;
    MoveComponent* move = nullptr;
    std::vector<Tessel::Entity*> removed;
};

TEST_F(HumanRenderingSystemTest, ASpawnRestoresTheCharactersOwnMaterial) {
    // Starts from the dead look, as a body used before would have, so the spawn has something to
    // restore.
    renderer->SetSharedMaterial(deadMat);
    events().onSpawnedEntity.Raise(*enemy.entity);
    EXPECT_EQ(renderer->sharedMaterials.at(0), ownMat);
}

TEST_F(HumanRenderingSystemTest, MoveSpeedFollowsTheMoversRampFactor) {
    events().onSpawnedEntity.Raise(*enemy.entity);
    // The speeds fall to 0, so the last step also shows that the parameter returns to 0 and does
    // not keep its last moving value.
    for (const float speed : {0.4F, 0.15F, 0.0F}) {
        move->currentMoveSpeed = speed;
        Frame();
        EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), speed);
    }
}

TEST_F(HumanRenderingSystemTest, ADeathGreysOutStopsTheBodyAndRemovesTheEntityAfterThreeSeconds) {
    events().onSpawnedEntity.Raise(*enemy.entity);
    Kill();
    EXPECT_TRUE(animator->CurrentState().Is("Dying"));
    EXPECT_EQ(renderer->sharedMaterials.at(0), deadMat);
    EXPECT_TRUE(move->rigidbody->IsKinematic());
    // The division is cut to a whole number of frames. The checks therefore look one frame before
    // that count and one frame after it, which leaves room for rounding in the summed frame times.
    const int framesToThreeSeconds = static_cast<int>(HumanRenderingSystem::kDeadRemoveDelay / kFrame);
    Frame(framesToThreeSeconds - 1);
    EXPECT_TRUE(removed.empty());
    Frame(2);
    ASSERT_EQ(removed.size(), 1U);
    EXPECT_EQ(removed[0], enemy.entity);
    // Waits on to show that the entity is removed once and not again.
    Frame(30);
    EXPECT_EQ(removed.size(), 1U);
}

TEST_F(HumanRenderingSystemTest, ADeathOfSomethingWithoutALookIsLeftAlone) {
    // The barrel has no HumanComponent, so the system has nothing to grey out and must not
    // schedule a removal, even after a long wait.
    Character barrel = Spawn("Barrel", "Barrel", 5, false);
    events().onDead.Raise(*barrel.hp);
    Frame(40);
    EXPECT_TRUE(removed.empty());
}

}  // namespace
}  // namespace kro::Battle::testing
