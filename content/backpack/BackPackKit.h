// BackPackKit - the small builders the backpack's content is made of: flat
// coloured boxes and discs for models and tiles, solid-colour sprites, state
// machines without clips, and user-interface rectangles, images, texts and
// buttons. Every builder creates a child under the given parent and returns
// it; shared assets (meshes, materials, state machines) are made once per
// process and reused.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/AnimationController.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Rgba.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace kro::content::backpack {

// Layers of the backpack scene (the battle's physics layers are 25 and above).
inline constexpr int kTileLayer = 8;
inline constexpr int kWeaponLayer = 9;
inline constexpr int kAreaLayer = 10;
inline constexpr int kStageLayer = 11;
inline constexpr int kShopLayer = 12;  // left out of the backpack picture

// A shared material of this base colour with a white "_Color" tint.
[[nodiscard]] std::shared_ptr<platform::Material> ColourMaterial(const platform::Rgba& colour);

// A box of the given size centred at the local position, drawn in one colour.
platform::MeshRenderer& AddBox(platform::SceneObject& parent, std::string name,
                               const platform::Vec3& position, const platform::Vec3& size,
                               const platform::Rgba& colour);
// A flat disc lying in the x-z plane.
platform::MeshRenderer& AddDisc(platform::SceneObject& parent, std::string name,
                                const platform::Vec3& position, float radius, const platform::Rgba& colour);

// A square sprite of one colour (the texture is made once per call).
[[nodiscard]] std::shared_ptr<platform::Sprite> SolidSprite(std::string name, const platform::Rgba& colour,
                                                            int pixels = 8);

// A state machine with looping states of the given lengths (the first is the
// default) and bool parameters; shared by every controller asking the same name.
struct StateLength {
    std::string name;
    float seconds = 1;
    bool loop = true;
};
platform::AnimationController& AddController(platform::SceneObject& object, const std::string& dataName,
                                             std::initializer_list<StateLength> states,
                                             std::initializer_list<std::string_view> boolParameters = {});

// A user-interface child anchored at anchor (0 ... 1 of the parent) with the
// pivot there too, at an offset in canvas units.
platform::UiRect& AddUiRect(platform::SceneObject& parent, std::string name, const platform::Vec2& anchor,
                            const platform::Vec2& offset, const platform::Vec2& size);
platform::UiImage& AddImage(platform::SceneObject& parent, std::string name, const platform::Vec2& anchor,
                            const platform::Vec2& offset, const platform::Vec2& size,
                            const platform::Rgba& colour);
platform::TextLabel& AddText(platform::SceneObject& parent, std::string name, const platform::Vec2& anchor,
                             const platform::Vec2& offset, const platform::Vec2& size, std::string text,
                             float fontSize);
// An image that is also a button, with a centred caption.
platform::Button& AddButton(platform::SceneObject& parent, std::string name, const platform::Vec2& anchor,
                            const platform::Vec2& offset, const platform::Vec2& size,
                            const platform::Rgba& colour, std::string caption);

}  // namespace kro::content::backpack
