// SpriteRenderer - draws a sprite as a flat picture in the object's x-y plane,
// seen from both sides, tinted by its colour.
//
// The quad is the sprite's pixel size divided by its pixels per world unit, placed
// around the sprite's pivot. The sprite is a shared asset; without one nothing
// is drawn. A material's "_Color" tints further (see Renderer).
#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace platform {

class SpriteRenderer : public ClonedComponent<SpriteRenderer, Renderer> {
public:
    const Sprite* sprite = nullptr;  // an asset that outlives the renderer
    Rgba color = Rgba::White();

    [[nodiscard]] Bounds LocalBounds() const override;
    void AppendGeometry(WorldGeometry& out, const Camera& camera) const override;

private:
    // Lower-left and upper-right corners of the quad in the object's space.
    void Corners(Vec2& lo, Vec2& hi) const;
};

}  // namespace platform
