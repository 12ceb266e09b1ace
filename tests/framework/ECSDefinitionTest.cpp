/*
 * Pins the process-wide ECS tables: their sizes, the fixed numbering of components and groups, and
 * the rules for binding classes to those numbers. The first test drives the tables by hand from
 * reset to Init. The later ones use a fixture with the fake groups registered, then provoke
 * refusals and count the errors that are logged. Ids and slots index tables and set bits in masks,
 * so a changed number here changes what entities and groups match.
 */
#include <stdexcept>

#include "FakeEcs.h"
#include "framework/LifeTimeGroup.h"
#include "framework/TopDownCharacterGroup.h"
#include "framework/backpack/LifeTimeGroup2.h"
#include "framework/battle/LifeTimeGroup.h"
#include "platform/core/Log.h"

namespace {

using Tessel::ComponentTypeId;
using Tessel::ECSDefinition;
using Tessel::GroupSlot;
using namespace fakes;

TEST(ECSDefinition, TablesStayEmptyUntilInitAndFixedAfter) {
    ECSDefinition::ResetForTesting();
    EXPECT_FALSE(ECSDefinition::initialized());
    EXPECT_EQ(ECSDefinition::TypeNumbers(), 0);
    EXPECT_EQ(ECSDefinition::groupNumbers(), 0);
    // An entity holds one slot per component type and per group, so it cannot be built while both
    // counts are 0.
    EXPECT_THROW(Tessel::Entity{}, std::logic_error);

    ECSDefinition::Init();
    // The repeated Init must change nothing: the counts below stay the same instead of doubling.
    ECSDefinition::Init();
    EXPECT_TRUE(ECSDefinition::initialized());
    EXPECT_EQ(ECSDefinition::TypeNumbers(), 32);
    EXPECT_EQ(ECSDefinition::groupNumbers(), 25);
}

TEST(ECSDefinition, NumbersComponentsAndGroupsInDeclarationOrder) {
    struct Expected {
        ComponentTypeId type;
        int id;
        const char* name;
    };
    const Expected components[] = {
        {ComponentTypeId::LifeTimeComponent, 0, "Tessel.LifeTimeComponent"},
        {ComponentTypeId::TopDownCharacterMovementComponent, 2, "Tessel.TopDownCharacterMovementComponent"},
        {ComponentTypeId::BackPackComponent, 3, "kro.BackPack.BackPackComponent"},
        {ComponentTypeId::LifeTimeComponent2, 15, "kro.BackPack.LifeTimeComponent2"},
        {ComponentTypeId::ACharacterComponent, 16, "kro.Battle.ACharacterComponent"},
        {ComponentTypeId::HumanComponent, 26, "kro.Battle.HumanComponent"},
        {ComponentTypeId::MoveComponent, 29, "kro.Battle.MoveComponent"},
        {ComponentTypeId::BattleLifeTimeComponent, 31, "kro.Battle.LifeTimeComponent"},
    };
    for (const Expected& c : components) {
        EXPECT_EQ(ECSDefinition::GetComponentId(c.type), c.id) << c.name;
        // The one is widened to 64 bits before the shift. Id 31 then gives the mask 0x80000000,
        // where a plain int would run into its sign bit.
        EXPECT_EQ(ECSDefinition::GetComponentBit(c.type), std::uint64_t{1} << c.id) << c.name;
        EXPECT_EQ(Tessel::kComponentTypeNames[static_cast<std::size_t>(c.id)], c.name);
    }
    EXPECT_EQ(ECSDefinition::GetComponentGroupIDSlot<Tessel::LifeTimeGroup>(), 0);
    EXPECT_EQ(ECSDefinition::GetComponentGroupIDSlot<Tessel::TopDownCharacterGroup>(), 1);
    EXPECT_EQ(ECSDefinition::GetComponentGroupIDSlot<kro::BackPack::LifeTimeGroup2>(), 8);
    EXPECT_EQ(ECSDefinition::GetComponentGroupIDSlot<kro::Battle::LifeTimeGroup>(), 9);
    EXPECT_EQ(static_cast<int>(GroupSlot::MovePlayerGroup), 24);
    EXPECT_EQ(Tessel::kGroupSlots[18].name, "kro.Battle.EnemyGroup");
    EXPECT_EQ(Tessel::kGroupSlots[18].target, ComponentTypeId::AIInputComponent);
}

class ECSDefinitionBinding : public EcsTest {};

TEST_F(ECSDefinitionBinding, RuntimeLookupsAnswerForRegisteredClassesOnly) {
    EXPECT_EQ(ECSDefinition::GetComponentGroupIDSlot(typeid(EnemyGroup)), 18);
    // The fixture's list does not name LifeTimeGroup, so this answer has to come from what Init
    // sets up.
    EXPECT_EQ(ECSDefinition::GetComponentGroupIDSlot(typeid(Tessel::LifeTimeGroup)), 0);
    platform::LogCapture log;
    EXPECT_THROW((void)ECSDefinition::GetComponentGroupIDSlot(typeid(int)), std::out_of_range);
    // Ids run from 0 to 31 and slots from 0 to 24, so 40 and 25 both lie outside their tables.
    EXPECT_THROW((void)ECSDefinition::GetComponentId(ComponentTypeId{40}), std::out_of_range);
    EXPECT_THROW((void)ECSDefinition::CreateGroupModel(25), std::out_of_range);
    // A valid slot without a registered class is an ordinary null result, not an error, which is
    // why the log count below is 3 and not 4.
    EXPECT_EQ(ECSDefinition::CreateGroupModel(static_cast<int>(GroupSlot::PlayerGroup)), nullptr);
    EXPECT_EQ(log.ErrorCount(), 3);
}

// Another class under a taken component id would make a slot hold two classes.
struct Impostor : Tessel::Component<Impostor, ComponentTypeId::MoveComponent> {};
// Derives from a bound class without a binding of its own.
struct UnboundMove : Move {};

TEST_F(ECSDefinitionBinding, RefusesComponentsWithoutAnIdOfTheirOwn) {
    Move move;
    Impostor impostor;
    UnboundMove unbound;
    Tessel::Entity entity;
    // Adding move ties its id to the class Move, so the order matters: the impostor is refused
    // because it comes second.
    entity.AddComponent(move);
    platform::LogCapture log;
    EXPECT_THROW(entity.AddComponent(impostor), std::logic_error);
    // The id inherited from Move does not help, because the exact class is what has to be bound.
    EXPECT_THROW(entity.AddComponent(unbound), std::out_of_range);
    // The refused adds must leave the slot as it was.
    EXPECT_EQ(entity.GetComponent<Move>(), &move);
    EXPECT_EQ(log.ErrorCount(), 2);

    ECSDefinition::ResetForTesting();
    ECSDefinition::Init();
    Tessel::Entity fresh;
    EXPECT_NO_THROW(fresh.AddComponent(impostor)) << "a reset forgets which class took an id";
}

// Targets the same component as EnemyGroup, so the slot being taken is what gets it refused.
class SecondEnemyGroup : public Tessel::ComponentGroup<SecondEnemyGroup, AIInput> {
public:
    static constexpr GroupSlot kGroupSlot = GroupSlot::EnemyGroup;
};
// No fake group claims this slot, so the refusal is not about a duplicate but about Move as the
// target.
class MisplacedGroup : public Tessel::ComponentGroup<MisplacedGroup, Move> {
public:
    static constexpr GroupSlot kGroupSlot = GroupSlot::BulletGroup;
};

TEST_F(ECSDefinitionBinding, RegisteringAGroupChecksItsSlot) {
    // The fixture has already registered EnemyGroup; the same class may register again for its own
    // slot.
    EXPECT_NO_THROW(ECSDefinition::RegisterGroup<EnemyGroup>());
    platform::LogCapture log;
    EXPECT_THROW(ECSDefinition::RegisterGroup<SecondEnemyGroup>(), std::logic_error);
    EXPECT_THROW(ECSDefinition::RegisterGroup<MisplacedGroup>(), std::logic_error);
    EXPECT_TRUE(log.Contains("kro.Battle.BulletGroup"));
    // A refused registration must not leave its model behind in the slot.
    EXPECT_EQ(ECSDefinition::CreateGroupModel(static_cast<int>(GroupSlot::BulletGroup)), nullptr);
}

}  // namespace
