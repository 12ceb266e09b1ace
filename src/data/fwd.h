// Declarations of the types the master records refer to without owning or
// knowing them: engine assets (templates, images, gradients, materials) and
// the records of the scene layers above this one (battle tuning, backpack
// settings, attack patterns, buff types). Data holds them by pointer only.
#pragma once

namespace platform {
class Gradient;
class Material;
class SceneObject;
struct Sprite;
}  // namespace platform

namespace kro::Battle {
class AGunAttackFunction;
class BattleResources;
class BuffType;
}  // namespace kro::Battle

namespace kro::BackPack {
class BackPackSceneData;
}  // namespace kro::BackPack
