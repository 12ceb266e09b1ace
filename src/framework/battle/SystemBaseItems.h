// SystemBaseItems - the battle's bundle of scene objects shared by every
// system of one master system and passed on to the systems' strategy objects
// (attack patterns, item getters...). Made by the master system; none of the
// pointers is owned here.
#pragma once

#include <memory>

#include "framework/battle/fwd.h"

namespace platform {
class PropertyBlock;
}

namespace kro::Battle {

class SystemBaseItems {
public:
    EntityManager* entityManager = nullptr;
    GameEvent* gameEvent = nullptr;
    GameFunction* gameFunction = nullptr;
    GameStat* gameStat = nullptr;
    // One per-renderer property block for the whole scene: users read a renderer's block into it,
    // change it and write it back in one step.
    std::shared_ptr<platform::PropertyBlock> materialPropertyBlock;
};

}  // namespace kro::Battle
