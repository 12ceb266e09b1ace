/*
 * Works out which part of a texture a sprite shows, in pixels and in texture coordinates. UvRect
 * and Aspect both build on PixelRect, so the rule for an empty area lives in one place.
 */
#include "platform/render/Sprite.h"

namespace platform {

std::shared_ptr<Sprite> Sprite::Create(std::string spriteName, std::shared_ptr<Texture> spriteTexture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(spriteName);
    sprite->texture = std::move(spriteTexture);
    return sprite;
}

Rect Sprite::PixelRect() const {
    // A set area wins even without a texture; one with a zero or negative side counts as empty.
    if (rect.width > 0 && rect.height > 0) return rect;
    if (!texture) return {0, 0, 1, 1};
    return {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

Rect Sprite::UvRect() const {
    // Guards the divisions below. On a 256 x 128 texture, the area 64, 32, 128, 64 becomes 0.25,
    // 0.25, 0.5, 0.5.
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return {0, 0, 1, 1};
    const Rect pixels = PixelRect();
    const auto w = static_cast<float>(texture->Width());
    const auto h = static_cast<float>(texture->Height());
    return {pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h};
}

float Sprite::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0F;
}

const Sprite* SpriteSet::At(int index) const {
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<std::size_t>(index)].get();
}

const Sprite* SpriteSet::Find(std::string_view spriteName) const {
    for (const auto& sprite : sprites) {
        // Empty entries are skipped, and the first of several equal names wins.
        if (sprite && sprite->name == spriteName) return sprite.get();
    }
    return nullptr;
}

}  // namespace platform
