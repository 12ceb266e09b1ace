// Small components and groups that stand in for scene classes in the framework
// tests. They bind to real ids and slots of the process-wide tables, as the
// scene classes will; EcsTest resets the tables before every test so each test
// binds them afresh.
#pragma once

#include <gtest/gtest.h>

#include "framework/ComponentGroup.h"
#include "framework/ECSDefinition.h"
#include "framework/Entity.h"
#include "platform/core/CloneMap.h"

namespace fakes {

using Tessel::ComponentTypeId;
using Tessel::GroupSlot;

struct Move : Tessel::Component<Move, ComponentTypeId::MoveComponent> {
    float speed = 1;
};
struct AIInput : Tessel::Component<AIInput, ComponentTypeId::AIInputComponent> {
    int state = 0;
};
struct Hitpoint : Tessel::Component<Hitpoint, ComponentTypeId::HitpointComponent> {
    int hp = 10;
};
struct Character : Tessel::Component<Character, ComponentTypeId::ACharacterComponent> {
    int kind = 0;
};
struct Human : Tessel::Component<Human, ComponentTypeId::HumanComponent, Character> {
    int arms = 2;
};
// A backpack-side component that points at parts of its object tree.
struct Tile : Tessel::Component<Tile, ComponentTypeId::GridTileComponent> {
    platform::SceneObject* graphic = nullptr;
    Move* linkedMove = nullptr;
    void RemapReferences(const platform::CloneMap& map) override {
        map.RemapInPlace(graphic);
        map.RemapInPlace(linkedMove);
    }
};

class EnemyGroup : public Tessel::ComponentGroup<EnemyGroup, AIInput, Move, Hitpoint> {
public:
    static constexpr GroupSlot kGroupSlot = GroupSlot::EnemyGroup;
};
class MoveGroup : public Tessel::ComponentGroup<MoveGroup, Move> {
public:
    static constexpr GroupSlot kGroupSlot = GroupSlot::MoveGroup;
};
class HitPointGroup : public Tessel::ComponentGroup<HitPointGroup, Hitpoint> {
public:
    static constexpr GroupSlot kGroupSlot = GroupSlot::HitPointGroup;
};
class TileGroup : public Tessel::ComponentGroup<TileGroup, Tile> {
public:
    static constexpr GroupSlot kGroupSlot = GroupSlot::GridTileGroup;
};

// Fresh tables with the fake groups registered, before every test.
class EcsTest : public ::testing::Test {
protected:
    EcsTest() {
        Tessel::ECSDefinition::ResetForTesting();
        Tessel::ECSDefinition::Init();
        Tessel::ECSDefinition::RegisterGroups<EnemyGroup, MoveGroup, HitPointGroup, TileGroup>();
    }
};

}  // namespace fakes
