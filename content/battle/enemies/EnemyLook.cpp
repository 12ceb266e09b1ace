/*
 * Builds the looks that the enemies share: one animation controller, a mesh for each kind, the
 * rock, and one material for each tier. EnemyLooks builds the whole set on its first call and
 * hands out the same set afterwards. Kind and tier are independent, so any mesh can be combined
 * with any tier's material.
 */
#include "content/battle/enemies/EnemyLook.h"

#include "platform/render/MeshPrimitives.h"

namespace kro::content {

namespace {

platform::AnimationStateData State(const char* name, float length, bool loop) {
    platform::AnimationStateData state;
    state.name = name;
    state.length = length;
    state.loop = loop;
    return state;
}

// A one-shot state that returns to walking when it has played once.
platform::AnimationTransition BackToWalking(const char* from) {
    platform::AnimationTransition back;
    back.from = from;
    back.to = "Idle & Move";
    back.hasExitTime = true;
    // Measured in plays of the state, not seconds: 1 is the end of the first play, so Landing is
    // left after its 0.4 and ObjectThrow after its 1.5.
    back.exitTime = 1.0F;
    back.duration = 0.1F;
    return back;
}

// States and transitions are linked by name, so a renamed state must be changed wherever its name
// appears. "Idle & Move" stands in the state list, as the default state and in BackToWalking.
std::shared_ptr<const platform::AnimationControllerData> BuildController() {
    auto data = std::make_shared<platform::AnimationControllerData>();
    data->name = "EnemyController";
    data->parameters = {{"MoveSpeed", platform::AnimationParameterType::Float, 0.0F},
                        {"FallImpact", platform::AnimationParameterType::Trigger, 0.0F}};
    platform::AnimationLayerData layer;
    // No transition below leads into Falling, MotionAttack, ObjectThrow, BeforeTackle or Dying, so
    // these must be started from code. BeforeTackle and Dying have no way out here either: the
    // first loops until another state is started, the second plays once.
    layer.states = {State("Idle & Move", 1.0F, true),  State("Falling", 0.6F, true),
                    State("Landing", 0.4F, false),     State("MotionAttack", 0.8F, false),
                    State("ObjectThrow", 1.5F, false), State("BeforeTackle", 0.6F, true),
                    State("Dying", 1.2F, false)};
    layer.defaultState = "Idle & Move";
    // Falling loops for as long as the drop takes; the FallImpact trigger moves it on to Landing,
    // which then returns to walking by itself.
    platform::AnimationTransition land;
    land.from = "Falling";
    land.to = "Landing";
    land.conditions = {{platform::ConditionMode::If, "FallImpact", 0.0F}};
    layer.transitions = {land, BackToWalking("Landing"), BackToWalking("MotionAttack"),
                         BackToWalking("ObjectThrow")};
    data->layers = {layer};
    return data;
}

EnemyLook Build() {
    EnemyLook look;
    look.controller = BuildController();
    look.chaserMesh = platform::MeshPrimitives::Cylinder(0.45F, 1.8F);
    look.throwerMesh = platform::MeshPrimitives::Cylinder(0.35F, 2.0F);
    look.chargerMesh = platform::MeshPrimitives::Box({1.2F, 1.4F, 1.6F});
    look.bossMesh = platform::MeshPrimitives::Cylinder(0.6F, 2.2F);
    look.rockMesh = platform::MeshPrimitives::Sphere(0.3F, 12, 8);
    look.rockMaterial = platform::Material::Create("Standard", {0.45F, 0.4F, 0.35F, 1.0F});
    // Enemies are red all over, a colour the arena, its scenery and the pickups never use; the stronger
    // the tier, the darker the red. The kind shows in its shape and its mark (EnemyTemplates).
    look.tierMaterials = {platform::Material::Create("Standard", {0.95F, 0.4F, 0.45F, 1.0F}),
                          platform::Material::Create("Standard", {0.85F, 0.15F, 0.2F, 1.0F}),
                          platform::Material::Create("Standard", {0.55F, 0.08F, 0.25F, 1.0F}),
                          platform::Material::Create("Standard", {0.3F, 0.04F, 0.08F, 1.0F})};
    // Names count from 1 while the list counts from 0: index 0 becomes "EnemyTier1" and index 3
    // "EnemyTier4".
    for (std::size_t i = 0; i < look.tierMaterials.size(); ++i) {
        look.tierMaterials[i]->name = "EnemyTier" + std::to_string(i + 1);
    }
    return look;
}

}  // namespace

// The static is initialised once, even if several threads make the first call together. Its meshes
// and materials are shared by all callers, so a change to a tier's material shows on everything
// that uses it.
const EnemyLook& EnemyLooks() {
    static const EnemyLook look = Build();
    return look;
}

}  // namespace kro::content
