/*
 * Covers entities and the holders that build them. An entity stores component pointers by id next
 * to a bit mask, and lookups and matching read those two. A holder owns a list of components and
 * turns it into one entity on the first ToEntity call. The last tests instantiate scene objects
 * and check that each copy gets its own components and its own entity, with inner references moved
 * over to the copy.
 */
#include "FakeEcs.h"
#include "framework/EntityComponent.h"
#include "framework/backpack/EntityComponent.h"
#include "framework/battle/EntityComponent.h"
#include "platform/core/Engine.h"

namespace {

using Tessel::ComponentTypeId;
using Tessel::ECSDefinition;
using Tessel::Entity;
using namespace fakes;

class EntityTest : public EcsTest {};

TEST_F(EntityTest, FindsComponentsByExactClassOnly) {
    Human human;
    Entity entity;
    entity.AddComponent(human);
    EXPECT_EQ(entity.GetComponent<Human>(), &human);
    // Human derives from Character but has its own id, so the entity fills the Human slot alone
    // and a lookup by base class finds nothing.
    EXPECT_EQ(entity.GetComponent<Character>(), nullptr);
    EXPECT_EQ(entity.bits, ECSDefinition::GetComponentBit<Human>());
    // The slots are sized for all 32 component types and 25 groups at once, however few components
    // are added.
    EXPECT_EQ(entity.components.size(), 32U);
    EXPECT_EQ(entity.groupIds.size(), 25U);
}

TEST_F(EntityTest, RemovingAComponentClearsItsSlotAndBit) {
    Move move;
    Hitpoint hitpoint;
    Entity entity;
    entity.AddComponent(move);
    entity.AddComponent(hitpoint);
    entity.RemoveComponent(move);
    EXPECT_EQ(entity.GetComponent<Move>(), nullptr);
    // Comparing the whole mask shows that the removal cleared one bit and left the other
    // component's bit in place.
    EXPECT_EQ(entity.bits, ECSDefinition::GetComponentBit<Hitpoint>());
}

TEST_F(EntityTest, HasComponentsNeedsEveryListedBit) {
    Move move;
    AIInput input;
    Entity entity;
    entity.AddComponent(move);
    entity.AddComponent(input);
    // An empty requirement is met by any entity, whether it is given as mask 0 or as an empty
    // list.
    EXPECT_TRUE(entity.HasComponents(0));
    EXPECT_TRUE(entity.HasComponents({}));
    EXPECT_TRUE((entity.HasComponents<Move, AIInput>()));
    EXPECT_TRUE(entity.HasComponents({ComponentTypeId::MoveComponent}));
    // One missing component is enough to fail, even though the move bit is present.
    EXPECT_FALSE(entity.HasComponents({ComponentTypeId::MoveComponent, ComponentTypeId::HitpointComponent}));
    EXPECT_FALSE(entity.HasComponents<Hitpoint>());
}

class EntityHolderTest : public EcsTest {
protected:
    platform::Engine engine;
};

TEST_F(EntityHolderTest, ToEntityBuildsOnceAndTheLaterOfTwoSameClassComponentsWins) {
    auto& object = engine.Current().CreateObject("enemy");
    auto& holder = object.AddComponent<Tessel::EntityComponent>();
    Move& first = holder.Emplace<Move>();
    // The entity has a single slot for this class, so the second Move overwrites the first there,
    // while the holder's list keeps both.
    Move& second = holder.Emplace<Move>();
    Hitpoint& hitpoint = holder.Emplace<Hitpoint>();

    Entity& entity = holder.ToEntity();
    // A second call must return the same entity, since owners and other code may already hold its
    // address.
    EXPECT_EQ(&holder.ToEntity(), &entity);
    EXPECT_EQ(holder.owner(), &entity);
    EXPECT_EQ(entity.gameObject, &object);
    EXPECT_EQ(entity.transform, &object.GetTransform());
    EXPECT_EQ(entity.GetComponent<Move>(), &second);
    EXPECT_EQ(entity.GetComponent<Hitpoint>(), &hitpoint);
    // The first Move lost its slot but still gets its owner set, because ownership follows the
    // holder's list.
    EXPECT_EQ(first.owner(), &entity);
    EXPECT_EQ(second.owner(), &entity);
}

// Unlike the entity, whose later component of a class wins, Find reads the
// list as the template has it: the first match, subclasses included.
TEST_F(EntityHolderTest, FindReturnsTheFirstComponentOfAKindOrItsSubclass) {
    auto& holder = engine.Current().CreateObject("enemy").AddComponent<Tessel::EntityComponent>();
    EXPECT_EQ(holder.Find<Move>(), nullptr);
    Move& first = holder.Emplace<Move>();
    holder.Emplace<Move>();
    Human& human = holder.Emplace<Human>();
    EXPECT_EQ(holder.Find<Move>(), &first);
    EXPECT_EQ(holder.Find<Character>(), &human);
    EXPECT_EQ(holder.Find<Hitpoint>(), nullptr);
    // Goes through a const reference to the base class, so the const form of Find is covered too.
    const Tessel::EntityHolder& viewed = holder;
    EXPECT_EQ(viewed.Find<const Human>(), &human);
}

TEST_F(EntityHolderTest, CopiesOfATemplateHaveIndependentComponents) {
    // The template is detached and never converted, so it can be copied repeatedly while its
    // components stay without an owner.
    auto templ = platform::SceneObject::CreateDetached("bullet");
    platform::SceneObject& graphic = templ->CreateChild("graphic");
    auto& holder = templ->AddComponent<kro::Battle::EntityComponent>();
    Move& move = holder.Emplace<Move>();
    Tile& tile = holder.Emplace<Tile>();
    move.speed = 3;
    tile.graphic = &graphic;
    // Both pointers lead into the template's own tree. Without remapping in the copy they would
    // still point at the template's parts.
    tile.linkedMove = &move;

    platform::SceneObject& a = platform::Instantiate(*templ);
    platform::SceneObject& b = platform::Instantiate(*templ);
    Entity& entityA = a.GetComponent<kro::Battle::EntityComponent>()->ToEntity();
    Entity& entityB = b.GetComponent<kro::Battle::EntityComponent>()->ToEntity();

    Move* moveA = entityA.GetComponent<Move>();
    ASSERT_NE(moveA, nullptr);
    ASSERT_NE(moveA, &move);
    // Changing one copy shows that neither the template nor the other copy shares its data: both
    // keep speed 3.
    moveA->speed = 9;
    EXPECT_EQ(move.speed, 3);
    EXPECT_EQ(entityB.GetComponent<Move>()->speed, 3);
    EXPECT_EQ(moveA->owner(), &entityA);
    EXPECT_EQ(move.owner(), nullptr) << "the template was never turned into an entity";

    const Tile* tileA = entityA.GetComponent<Tile>();
    // The copied child has a new address, so it is looked up by name under the copy.
    EXPECT_EQ(tileA->graphic, a.FindDescendant("graphic"));
    EXPECT_EQ(tileA->linkedMove, moveA) << "a reference between components of the template follows the copy";
    EXPECT_EQ(tile.linkedMove, &move);
}

TEST_F(EntityHolderTest, ACopyOfAConvertedObjectGetsItsOwnEntity) {
    auto& original = engine.Current().CreateObject("tile");
    auto& holder = original.AddComponent<kro::BackPack::EntityComponent>();
    holder.Emplace<Tile>();
    // Converting before copying is the point here: the copy must not inherit the original's entity
    // or owner.
    Entity& originalEntity = holder.ToEntity();

    platform::SceneObject& copy = platform::Instantiate(original);
    auto* copiedHolder = copy.GetComponent<kro::BackPack::EntityComponent>();
    EXPECT_EQ(copiedHolder->owner(), nullptr);
    Entity& copyEntity = copiedHolder->ToEntity();
    EXPECT_NE(&copyEntity, &originalEntity);
    EXPECT_EQ(copyEntity.GetComponent<Tile>()->owner(), &copyEntity);
}

}  // namespace
