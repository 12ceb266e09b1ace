/*
 * Gives the content builders their materials, easing curves and simple mesh objects. Materials and
 * curves are looked up by name in static tables: the material table grows as new names are asked
 * for, while the curve table is filled once and then read. Models are built anew on each call and
 * take a material the caller has already fetched. Since a material is handed out shared, a change
 * through one holder is seen by every other user of that name.
 */
#include "content/battle/BattleLook.h"

#include <map>
#include <string>

#include "platform/animation/Curve.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"

namespace kro::content::battle {

// The name alone is the key. Asking for "Player" in blue and later in red returns the blue
// material both times, so a different colour or shader needs a name of its own.
std::shared_ptr<platform::Material> LookMaterial(std::string_view name, platform::Rgba color,
                                                 std::string_view shader) {
    // std::less<> lets find compare a string_view with the stored keys without building a string
    // first.
    static std::map<std::string, std::shared_ptr<platform::Material>, std::less<>> materials;
    if (const auto found = materials.find(name); found != materials.end()) {
        return found->second;
    }
    auto material = platform::Material::Create(std::string(shader), color);
    material->name = std::string(name);
    materials.emplace(std::string(name), material);
    return material;
}

// An unknown name gives a null pointer, and the match is exact, including case, so a mistyped name
// shows up at the place that uses the curve.
std::shared_ptr<const platform::Curve> EaseCurve(std::string_view name) {
    static const std::map<std::string, std::shared_ptr<const platform::Curve>, std::less<>> curves{
        {"easeInOut", std::make_shared<platform::Curve>(platform::Curve::EaseInOut())},
        {"easeIn", std::make_shared<platform::Curve>(platform::Curve::EaseIn())},
        {"easeOut", std::make_shared<platform::Curve>(platform::Curve::EaseOut())},
        // Up and back down: a pickup's hop toward the player.
        {"jump", std::make_shared<platform::Curve>(
                     std::vector<platform::Keyframe>{{0, 0, 4, 4}, {0.5F, 1, 0, 0}, {1, 0, -4, -4}})},
        // Past the end and settling back: damage numbers pop up.
        {"overEaseOut", std::make_shared<platform::Curve>(std::vector<platform::Keyframe>{
                            {0, 0, 3, 3}, {0.6F, 1.15F, 0, 0}, {1, 1, 0, 0}})},
        // Up, a small bounce, at rest: dropped items rise out of the body.
        {"bouncingCurve", std::make_shared<platform::Curve>(std::vector<platform::Keyframe>{
                              {0, 0, 4, 4}, {0.5F, 1, 0, 0}, {0.75F, 0.8F, 0, 0}, {1, 1, 0, 0}})},
    };
    const auto found = curves.find(name);
    return found == curves.end() ? nullptr : found->second;
}

// How size is read depends on the shape: a box uses all three values, a cylinder takes x as its
// diameter and y as its height, and a sphere or circle uses x alone. A sphere of size 0.24 thus
// gets a radius of 0.12.
platform::SceneObject& AddModel(platform::SceneObject& parent, std::string_view name, Shape shape,
                                const platform::Vec3& size,
                                const std::shared_ptr<platform::Material>& material,
                                const platform::Vec3& localPosition) {
    platform::SceneObject& model = parent.CreateChild(std::string(name));
    model.GetTransform().localPosition = localPosition;
    std::shared_ptr<platform::Mesh> mesh;
    // There is no default case, so a new Shape needs its own branch here; without one the mesh
    // stays null and is passed to the renderer like that.
    switch (shape) {
        case Shape::Box:
            mesh = platform::MeshPrimitives::Box(size);
            break;
        case Shape::Sphere:
            mesh = platform::MeshPrimitives::Sphere(size.x * 0.5F, 12, 8);
            break;
        case Shape::Cylinder:
            mesh = platform::MeshPrimitives::Cylinder(size.x * 0.5F, size.y, 12);
            break;
        case Shape::Circle:
            mesh = platform::MeshPrimitives::Circle(size.x * 0.5F, 32);
            break;
    }
    model.AddComponent<platform::MeshRenderer>(mesh, material);
    return model;
}

}  // namespace kro::content::battle
