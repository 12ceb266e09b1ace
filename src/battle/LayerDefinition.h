// LayerDefinition - the physics layers of the battle scene (0-31).
//
// Layer numbers decide what a cast or a gun may see: guns target only live
// enemies on LAYERNUMBER_BATTLEDEFAULT; anything that must be neither targeted
// nor collected (enemies still dropping in, collected pickups, spent thrown
// objects) sits on LAYERNUMBER_EFFECT. Dead characters move to
// LAYERNUMBER_DEADCHARACTER. Shared by every battle system and the content;
// which layers meet is BattleCollisionMatrix().
#pragma once

#include <cstdint>

namespace kro::Battle {

struct LayerDefinition {
    static constexpr int LAYERNUMBER_DEFAULT = 0;        // ground and other static level geometry
    static constexpr int LAYERNUMBER_DEADCHARACTER = 1;  // characters whose hit points reached 0
    // Level geometry that a thrown object bounces off without landing (walls' tops, props).
    static constexpr int LAYERNUMBER_NOLANDING = 7;
    // Grenades in flight: they bounce off the floor, the walls and enemy bodies, so that one thrown
    // at an enemy drops beside it instead of rolling on past it.
    static constexpr int LAYERNUMBER_GRENADE = 22;
    // The player's damage collider, on a child of its own, so that enemy attacks meet it and the
    // player's own shots (which share his layer) never do.
    static constexpr int LAYERNUMBER_PLAYERDAMAGE = 23;
    // The player's own triggers that are no target: the pickup collector and the guns' range sphere.
    static constexpr int LAYERNUMBER_PLAYERSENSOR = 24;
    static constexpr int LAYERNUMBER_BATTLEDEFAULT = 25;  // live enemies
    static constexpr int LAYERNUMBER_PLAYER = 26;
    static constexpr int LAYERNUMBER_WALL = 27;
    static constexpr int LAYERNUMBER_EFFECT = 28;
    static constexpr int LAYERNUMBER_ITEM = 29;
    static constexpr int LAYERNUMBER_CHARACTER = 30;  // enemy attack colliders
    static constexpr int LAYERNUMBER_GUN = 31;

    [[nodiscard]] static constexpr std::uint32_t Mask(int layer) noexcept {
        return 1U << static_cast<unsigned>(layer);
    }
};

}  // namespace kro::Battle
