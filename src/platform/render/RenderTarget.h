// RenderTarget - an off-screen image that cameras and canvases draw into.
//
// A render target owns its colour image (a Texture, read with
// Texture::ReadBack while the target is active, or shown directly by a raw
// image) and the painter that draws into it. Screen() is the process-wide
// target that stands for the device screen: the composed frame of the window
// front end and of snapshots; it follows the Screen size. Only one target is
// active at a time (SetActive; nullptr selects the screen); a target that is
// destroyed while active deactivates itself.
#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace platform {

class Painter;

class RenderTarget {
public:
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    [[nodiscard]] int Width() const noexcept { return color.Width(); }
    [[nodiscard]] int Height() const noexcept { return color.Height(); }
    // Sizes below 1 pixel become 1; the content is cleared.
    void Resize(int width, int height);

    [[nodiscard]] const Texture& ColorTexture() const noexcept { return color; }
    // The painter of this target, made on first use (drawing backend only).
    [[nodiscard]] Painter& GetPainter();

    [[nodiscard]] static RenderTarget* Active() noexcept;
    static void SetActive(RenderTarget* target) noexcept;
    // The screen's frame, resized to the current Screen size when that changed.
    [[nodiscard]] static RenderTarget& Screen();

private:
    Texture color;
    std::unique_ptr<Painter> painter;
};

}  // namespace platform
