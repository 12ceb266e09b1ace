// SystemBaseItems - what the master system hands to every battle system and
// the systems pass on to their function objects (attack patterns, bullet
// kinds, buffs, item getters). One per master system; the pointers live as
// long as it. The property block is shared by everyone in the scene: users
// read a renderer's block into it, change it and write it back in one step.
#pragma once

namespace platform {
class PropertyBlock;
}  // namespace platform

namespace Tessel {
class EntityManager;
}  // namespace Tessel

namespace kro::Battle {

class GameEvent;
class GameFunction;
class GameStat;

struct SystemBaseItems {
    Tessel::EntityManager* entityManager = nullptr;
    GameEvent* gameEvent = nullptr;
    GameFunction* gameFunction = nullptr;
    GameStat* gameStat = nullptr;
    platform::PropertyBlock* materialPropertyBlock = nullptr;
};

}  // namespace kro::Battle
