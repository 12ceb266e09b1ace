/*
 * Builds the backpack's small scene parts by adding a child to a parent and attaching the
 * components that show it. The user-interface builders stack: AddButton uses AddImage and AddText,
 * and both of those use AddUiRect. Meshes, materials and controller data are kept in
 * function-local statics that are not emptied, so a change made to a shared asset shows on each
 * part that uses it. The material and controller maps are filled without a lock, so their builders
 * must be called from one thread at a time.
 */
#include "content/backpack/BackPackKit.h"

#include <map>
#include <tuple>

#include "platform/animation/AnimationControllerData.h"
#include "platform/render/Material.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/Texture.h"

namespace kro::content::backpack {
namespace {

// One mesh serves boxes of different sizes because AddBox puts the size in the child's scale: a
// scale of {2, 1, 3} makes this 1 by 1 by 1 box 2 by 1 by 3.
std::shared_ptr<platform::Mesh> UnitBox() {
    static const auto mesh = platform::MeshPrimitives::Box({1, 1, 1});
    return mesh;
}

// Made with radius 1, so that the scale AddDisc sets is the radius itself.
std::shared_ptr<platform::Mesh> UnitDisc() {
    static const auto mesh = platform::MeshPrimitives::Circle(1.0F, 24);
    return mesh;
}

}  // namespace

std::shared_ptr<platform::Material> ColourMaterial(const platform::Rgba& colour) {
    static std::map<std::tuple<float, float, float, float>, std::shared_ptr<platform::Material>> materials;
    // For a new colour operator[] inserts a null pointer, and since this is a reference, the
    // assignment below fills the map entry itself. The key is the exact four floats, so alpha 0.5
    // and alpha 0.75 of one colour are two materials.
    auto& material = materials[{colour.r, colour.g, colour.b, colour.a}];
    if (!material) {
        // The colour is the base; "_Color" stays a white tint that the scene's systems change per renderer.
        material = platform::Material::Create("Standard", platform::Rgba::White());
        material->SetColor(platform::kBaseColorProperty, colour);
    }
    return material;
}

platform::MeshRenderer& AddBox(platform::SceneObject& parent, std::string name,
                               const platform::Vec3& position, const platform::Vec3& size,
                               const platform::Rgba& colour) {
    platform::SceneObject& box = parent.CreateChild(std::move(name));
    // The parent's layer is read at this moment, so give the parent its layer before adding parts
    // to it.
    box.SetLayer(parent.Layer());
    box.GetTransform().localPosition = position;
    box.GetTransform().localScale = size;
    return box.AddComponent<platform::MeshRenderer>(UnitBox(), ColourMaterial(colour));
}

platform::MeshRenderer& AddDisc(platform::SceneObject& parent, std::string name,
                                const platform::Vec3& position, float radius, const platform::Rgba& colour) {
    platform::SceneObject& disc = parent.CreateChild(std::move(name));
    disc.SetLayer(parent.Layer());
    disc.GetTransform().localPosition = position;
    // The disc lies flat in x and z, so the radius goes to those two axes and y keeps 1.
    disc.GetTransform().localScale = {radius, 1, radius};
    return disc.AddComponent<platform::MeshRenderer>(UnitDisc(), ColourMaterial(colour));
}

std::shared_ptr<platform::Sprite> SolidSprite(std::string name, const platform::Rgba& colour, int pixels) {
    auto texture = std::make_shared<platform::Texture>(pixels, pixels, colour.ToColor32());
    // Copied, not moved: the next statement still needs the name for the sprite.
    texture->name = name;
    auto sprite = platform::Sprite::Create(std::move(name), std::move(texture));
    // Keeps the sprite one world unit wide at any resolution: 8 pixels at 8 per unit, or 32 at 32.
    // This needs pixels to be above zero.
    sprite->pixelsPerWorldUnit = static_cast<float>(pixels);
    return sprite;
}

// The first call for a dataName fixes its states and parameters. Later calls with that name get
// the same data and their own lists are ignored, so two different machines need two names. Each
// object still gets a controller component of its own.
platform::AnimationController& AddController(platform::SceneObject& object, const std::string& dataName,
                                             std::initializer_list<StateLength> states,
                                             std::initializer_list<std::string_view> boolParameters) {
    static std::map<std::string, std::shared_ptr<const platform::AnimationControllerData>, std::less<>>
        shared;
    auto& data = shared[dataName];
    if (!data) {
        auto made = std::make_shared<platform::AnimationControllerData>();
        made->name = dataName;
        for (std::string_view parameter : boolParameters) {
            made->parameters.push_back({std::string(parameter), platform::AnimationParameterType::Bool, 0});
        }
        platform::AnimationLayerData layer;
        for (const StateLength& state : states) {
            platform::AnimationStateData stateData;
            stateData.name = state.name;
            stateData.length = state.seconds;
            stateData.loop = state.loop;
            layer.states.push_back(stateData);
        }
        made->layers.push_back(std::move(layer));
        // Stored only when complete: if the building throws, the entry stays null and the next
        // call builds it again.
        data = std::move(made);
    }
    return object.AddComponent<platform::AnimationController>(data);
}

platform::UiRect& AddUiRect(platform::SceneObject& parent, std::string name, const platform::Vec2& anchor,
                            const platform::Vec2& offset, const platform::Vec2& size) {
    platform::SceneObject& object = parent.CreateChild(std::move(name));
    auto& rect = object.AddComponent<platform::UiRect>();
    rect.SetAnchors(anchor, anchor);
    // With anchor and pivot at the same relative point, the offset is measured between matching
    // corners: anchor {1, 0} with offset {-40, 60} puts the lower right corner 40 left of and 60
    // above the parent's lower right corner.
    rect.pivot = anchor;
    rect.sizeOffset = size;
    rect.SetAnchoredPosition(offset);
    return rect;
}

platform::UiImage& AddImage(platform::SceneObject& parent, std::string name, const platform::Vec2& anchor,
                            const platform::Vec2& offset, const platform::Vec2& size,
                            const platform::Rgba& colour) {
    platform::UiRect& rect = AddUiRect(parent, std::move(name), anchor, offset, size);
    auto& image = rect.Object().AddComponent<platform::UiImage>();
    // No sprite is set here; a caller that wants a picture assigns one to the returned image.
    image.color = colour;
    return image;
}

platform::TextLabel& AddText(platform::SceneObject& parent, std::string name, const platform::Vec2& anchor,
                             const platform::Vec2& offset, const platform::Vec2& size, std::string text,
                             float fontSize) {
    platform::UiRect& rect = AddUiRect(parent, std::move(name), anchor, offset, size);
    auto& label = rect.Object().AddComponent<platform::TextLabel>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    return label;
}

platform::Button& AddButton(platform::SceneObject& parent, std::string name, const platform::Vec2& anchor,
                            const platform::Vec2& offset, const platform::Vec2& size,
                            const platform::Rgba& colour, std::string caption) {
    platform::UiImage& image = AddImage(parent, std::move(name), anchor, offset, size, colour);
    // An empty caption adds no label object, which suits a caller that lays out its own texts, as
    // the reroll button does.
    if (!caption.empty())
        AddText(image.Object(), "Caption", {0.5F, 0.5F}, {0, 0}, size, std::move(caption), 48);
    // The button shares the image's object and the caption is its child, so switching that object
    // off hides all three.
    return image.Object().AddComponent<platform::Button>();
}

}  // namespace kro::content::backpack
