/*
 * Turns the four touch events into a walking direction for the entities in MovePlayerGroup. A
 * touch start only stores touchPos; later positions are measured against it by StickDirection and
 * written to the move components, where a direction stays in force until the next write.
 */
#include "battle/systems/TopDownPlayerInputSystem.h"

#include "battle/GameStat.h"
#include "battle/Groups.h"
#include "framework/EntityManager.h"
#include "framework/battle/GameEvent.h"

namespace kro::Battle {

void TopDownPlayerInputSystem::SetupEvents() {
    gameEvent->onOneTouchBegin.Append([this](platform::Vec3 p) { MoveInputStart(p); });
    gameEvent->onOneTouchStayed.Append([this](platform::Vec3 p) { MoveInput(p); });
    gameEvent->onOneTouchMove.Append([this](platform::Vec3 p) { MoveInput(p); });
    gameEvent->onOneTouchEnded.Append([this](platform::Vec3 p) { MoveInputEnd(p); });
}

platform::Vec3 TopDownPlayerInputSystem::StickDirection(const platform::Vec3& centre,
                                                        const platform::Vec3& position) {
    const platform::Vec3 offset = position - centre;
    const float length = glm::length(offset);
    // Guards the division below: a finger on the centre has no direction, and 0 / 0 would give
    // NaN.
    if (length <= 1e-5F) {
        return {0, 0, 0};
    }
    const platform::Vec3 unit = offset / length;
    // An offset of (30, 40, 0) has length 50 and gives (0.6, 0, 0.8).
    return {unit.x, 0.0F, unit.y};
}

void TopDownPlayerInputSystem::MoveInputStart(platform::Vec3 position) {
    // Stored even while not playable, so a touch held until play begins already has its centre.
    touchPos = position;
}

void TopDownPlayerInputSystem::MoveInput(platform::Vec3 position) {
    const platform::Vec3 direction = StickDirection(touchPos, position);
    if (gameStat->playable) {
        WriteDirection(direction);
    }
}

void TopDownPlayerInputSystem::MoveInputEnd(platform::Vec3 /*position*/) {
    if (gameStat->playable) {
        WriteDirection({0, 0, 0});
    }
}

void TopDownPlayerInputSystem::WriteDirection(const platform::Vec3& direction) {
    entityManager->Foreach<MovePlayerGroup>([&direction](MovePlayerGroup& group) {
        if (group.data2 != nullptr) {
            group.data2->direction = direction;
        }
    });
}

}  // namespace kro::Battle
