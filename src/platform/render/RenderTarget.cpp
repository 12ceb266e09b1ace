/*
 * Pairs a colour image with a painter built on demand, and holds the process-wide pointer to the
 * active target. A resize discards the painter, so a reference from GetPainter must be fetched
 * again afterwards; Screen may trigger this too.
 */
#include "platform/render/RenderTarget.h"

#include <algorithm>

#include "platform/render/Painter.h"
#include "platform/render/Screen.h"

namespace platform {
namespace {
// Returning the static pointer by reference lets the getter, the setter and the destructor work on
// one slot. It does not own the target.
RenderTarget*& ActiveSlot() {
    static RenderTarget* active = nullptr;
    return active;
}
}  // namespace

RenderTarget::RenderTarget(int width, int height) : color(std::max(width, 1), std::max(height, 1)) {
    color.name = "RenderTarget";
}

RenderTarget::~RenderTarget() {
    if (ActiveSlot() == this) ActiveSlot() = nullptr;
}

void RenderTarget::Resize(int width, int height) {
    // The painter draws into the image's memory, which the resize replaces.
    painter.reset();
    color.Resize(std::max(width, 1), std::max(height, 1));
}

Painter& RenderTarget::GetPainter() {
    if (!painter) painter = std::make_unique<Painter>(color);
    return *painter;
}

RenderTarget* RenderTarget::Active() noexcept {
    return ActiveSlot();
}

void RenderTarget::SetActive(RenderTarget* target) noexcept {
    ActiveSlot() = target;
}

RenderTarget& RenderTarget::Screen() {
    static RenderTarget screen(platform::Screen::Width(), platform::Screen::Height());
    // Comparing first keeps the painter and the drawn content while the size is unchanged.
    if (screen.Width() != platform::Screen::Width() || screen.Height() != platform::Screen::Height()) {
        screen.Resize(platform::Screen::Width(), platform::Screen::Height());
    }
    return screen;
}

}  // namespace platform
