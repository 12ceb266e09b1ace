// PointerSprites - the tutorial's pointers, drawn in code: a finger whose tip
// is the picture's bottom-left corner, an arrow pointing the same way, and an
// arrow pointing straight down at what lies under its bottom edge. The
// tutorial places a pointer by its rectangle's bottom-left corner, so the
// tips land on the point the step means. Made once per process.
#pragma once

#include <memory>

namespace platform {
struct Sprite;
}  // namespace platform

namespace kro::content::backpack {

[[nodiscard]] std::shared_ptr<platform::Sprite> FingerSprite();
[[nodiscard]] std::shared_ptr<platform::Sprite> CornerArrowSprite();
[[nodiscard]] std::shared_ptr<platform::Sprite> DownArrowSprite();

}  // namespace kro::content::backpack
