// SystemBaseItems - the battle's bundle of scene objects shared by every
// system of one master system and passed on to the systems' strategy objects
// (attack patterns, item getters...). Made by the master system; none of the
// pointers is owned here; the property block is the bundle's own.
#pragma once

#include "framework/battle/fwd.h"
#include "platform/render/Material.h"

namespace kro::Battle {

class SystemBaseItems {
public:
    EntityManager* entityManager = nullptr;
    GameEvent* gameEvent = nullptr;
    GameFunction* gameFunction = nullptr;
    GameStat* gameStat = nullptr;
    // One per-renderer property block for the whole scene: users read a renderer's block into it,
    // change it and write it back in one step, so no user keeps values in it across calls.
    platform::PropertyBlock materialPropertyBlock;
};

}  // namespace kro::Battle
