// The battle's look, as the content builders share it: materials by role,
// meshes and the easing curves. Made once per process.
#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Rgba.h"

namespace platform {
class Curve;
class Material;
class Mesh;
class SceneObject;
}  // namespace platform

namespace kro::content::battle {

// One shared material per name, created with the colour the first time it is asked for.
[[nodiscard]] std::shared_ptr<platform::Material> LookMaterial(std::string_view name, platform::Rgba color,
                                                               std::string_view shader = "Standard");
[[nodiscard]] std::shared_ptr<const platform::Curve> EaseCurve(std::string_view name);

// A child with a mesh renderer: box, sphere, cylinder or flat circle of the given size.
enum class Shape { Box = 0, Sphere = 1, Cylinder = 2, Circle = 3 };
platform::SceneObject& AddModel(platform::SceneObject& parent, std::string_view name, Shape shape,
                                const platform::Vec3& size,
                                const std::shared_ptr<platform::Material>& material,
                                const platform::Vec3& localPosition = {0, 0, 0});

}  // namespace kro::content::battle
