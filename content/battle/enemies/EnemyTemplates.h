// EnemyTemplates - the enemy templates of the shipped stage and the objects
// their attacks use, built once into the TemplateLibrary.
//
// Every enemy template's component list keeps the fixed layout the tier
// application reads: 0 AIInputComponent, 1 HitpointComponent, 2
// MoveComponent, then HumanComponent and ItemDropperComponent, and 5 the
// body's AttackerComponent (touch damage). Their status numbers here are the
// template defaults; the enemy sheet (assets/master/enemies.csv) overrides
// hit points, speed and body power when the master data is imported.
//   chaser  - FollowPlayer + MotionAttack (a swipe in front of it)
//   thrower - FollowPlayerLinear + ObjectThrow (lobs a rock)
//   charger - RandomLinearMove + Tackle (dashes along a marked lane)
//   boss    - FollowPlayer (through the player) + MotionAttack and Tackle, twice the size
// The warning circle and box are entity templates with a life time.
#pragma once

namespace platform {
class SceneObject;
}  // namespace platform

namespace kro::content {

struct EnemyTemplates {
    platform::SceneObject* chaser = nullptr;
    platform::SceneObject* thrower = nullptr;
    platform::SceneObject* charger = nullptr;
    platform::SceneObject* boss = nullptr;
    platform::SceneObject* thrownRock = nullptr;
    platform::SceneObject* predictCircle = nullptr;
    platform::SceneObject* predictBox = nullptr;
};

// Built into the process's TemplateLibrary on first use, then kept.
[[nodiscard]] const EnemyTemplates& BuildEnemyTemplates();

}  // namespace kro::content
