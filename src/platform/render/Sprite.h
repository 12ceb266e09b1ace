// Sprite - an area of a texture used as a picture: UI images, sprite
// renderers, icons inside texts.
//
// Sprites are assets shared through shared_ptr. The area is in texture pixels
// from the bottom-left; an empty area means the whole texture. A sprite
// without a texture draws as a plain rectangle in its colour (UI panels made
// in code). pixelsPerWorldUnit sets the world size of a sprite renderer's quad.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"

namespace platform {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;               // pixels of the texture; empty: the whole texture
    Vec2 pivot{0.5F, 0.5F};  // 0 ... 1 inside the area
    float pixelsPerWorldUnit = 100.0F;

    [[nodiscard]] static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture);

    // The area in texture pixels (the whole texture when rect is empty).
    [[nodiscard]] Rect PixelRect() const;
    // The area as texture coordinates 0 ... 1 (the unit square without a texture).
    [[nodiscard]] Rect UvRect() const;
    // Width over height of the area (1 without a texture).
    [[nodiscard]] float Aspect() const;
};

// A numbered set of sprites that texts refer to with <sprite=N> or <sprite name="...">.
struct SpriteSet {
    std::string name;
    std::vector<std::shared_ptr<Sprite>> sprites;

    [[nodiscard]] const Sprite* At(int index) const;
    [[nodiscard]] const Sprite* Find(std::string_view spriteName) const;
};

}  // namespace platform
