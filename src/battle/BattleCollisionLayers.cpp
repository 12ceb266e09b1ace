#include "battle/BattleCollisionLayers.h"

#include <utility>

#include "battle/LayerDefinition.h"

namespace kro::Battle {
namespace {

using L = LayerDefinition;

constexpr int kBattleLayers[] = {
    L::LAYERNUMBER_DEADCHARACTER, L::LAYERNUMBER_NOLANDING,    L::LAYERNUMBER_GRENADE,
    L::LAYERNUMBER_PLAYERDAMAGE,  L::LAYERNUMBER_PLAYERSENSOR, L::LAYERNUMBER_BATTLEDEFAULT,
    L::LAYERNUMBER_PLAYER,        L::LAYERNUMBER_WALL,         L::LAYERNUMBER_EFFECT,
    L::LAYERNUMBER_ITEM,          L::LAYERNUMBER_CHARACTER,    L::LAYERNUMBER_GUN,
};

// Every pair that meets; any pair of battle layers not listed never does.
constexpr std::pair<int, int> kMeetingPairs[] = {
    // The floor (and the barrels and thrown rocks on it) carries everything solid.
    {L::LAYERNUMBER_DEFAULT, L::LAYERNUMBER_DEADCHARACTER},
    {L::LAYERNUMBER_DEFAULT, L::LAYERNUMBER_NOLANDING},
    {L::LAYERNUMBER_DEFAULT, L::LAYERNUMBER_BATTLEDEFAULT},
    {L::LAYERNUMBER_DEFAULT, L::LAYERNUMBER_PLAYER},  // also: the player's shots break barrels
    {L::LAYERNUMBER_DEFAULT, L::LAYERNUMBER_EFFECT},
    {L::LAYERNUMBER_DEFAULT, L::LAYERNUMBER_ITEM},
    {L::LAYERNUMBER_DEFAULT, L::LAYERNUMBER_GUN},
    // A thrown rock's trigger (it flies on the default layer) lands on the player's damage collider.
    {L::LAYERNUMBER_DEFAULT, L::LAYERNUMBER_PLAYERDAMAGE},
    // Bodies push each other; the player's shots and explosions (his layer) meet enemy damage colliders.
    {L::LAYERNUMBER_BATTLEDEFAULT, L::LAYERNUMBER_PLAYER},
    // Pickups lie on the live-enemy layer until collected; the collector reaches them there.
    {L::LAYERNUMBER_BATTLEDEFAULT, L::LAYERNUMBER_PLAYERSENSOR},
    {L::LAYERNUMBER_BATTLEDEFAULT, L::LAYERNUMBER_WALL},
    {L::LAYERNUMBER_PLAYER, L::LAYERNUMBER_WALL},
    {L::LAYERNUMBER_PLAYER, L::LAYERNUMBER_ITEM},
    // Enemy touches and swipes hurt the player through his damage collider only.
    {L::LAYERNUMBER_CHARACTER, L::LAYERNUMBER_PLAYERDAMAGE},
    {L::LAYERNUMBER_WALL, L::LAYERNUMBER_GUN},
    {L::LAYERNUMBER_DEFAULT, L::LAYERNUMBER_GRENADE},
    {L::LAYERNUMBER_WALL, L::LAYERNUMBER_GRENADE},
    {L::LAYERNUMBER_BATTLEDEFAULT, L::LAYERNUMBER_GRENADE},
    {L::LAYERNUMBER_WALL, L::LAYERNUMBER_ITEM},
    {L::LAYERNUMBER_DEADCHARACTER, L::LAYERNUMBER_WALL},
};

}  // namespace

platform::CollisionMatrix BattleCollisionMatrix() {
    platform::CollisionMatrix matrix;
    for (int layer : kBattleLayers) {
        matrix.Isolate(layer);
    }
    for (const auto& [a, b] : kMeetingPairs) {
        matrix.SetCollision(a, b, true);
    }
    return matrix;
}

}  // namespace kro::Battle
