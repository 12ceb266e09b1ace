// EnemyLook - what the enemies look like: the one animation state machine
// every enemy runs (walking, falling in, landing, the three attacks, dying),
// the body meshes of the enemy kinds, and one material per enemy tier (the
// tier application gives it to the enemy's renderers). Assets live for the
// process; every enemy template shares them.
#pragma once

#include <memory>
#include <vector>

#include "platform/animation/AnimationControllerData.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace kro::content {

struct EnemyLook {
    std::shared_ptr<const platform::AnimationControllerData> controller;
    std::shared_ptr<platform::Mesh> chaserMesh;
    std::shared_ptr<platform::Mesh> throwerMesh;
    std::shared_ptr<platform::Mesh> chargerMesh;
    std::shared_ptr<platform::Mesh> bossMesh;
    std::shared_ptr<platform::Mesh> rockMesh;
    std::shared_ptr<platform::Material> rockMaterial;
    std::vector<std::shared_ptr<platform::Material>> tierMaterials;  // tier number - 1
};

// Built on first use, then kept.
[[nodiscard]] const EnemyLook& EnemyLooks();

}  // namespace kro::content
