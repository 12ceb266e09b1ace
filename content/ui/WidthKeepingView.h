// WidthKeepingView - how a scene camera keeps showing the width of the world
// it was framed for on a phone taller than the reference 9:16 screen. The
// canvases keep their width there too (Canvas's Expand match), so a point of
// the world and the canvas rectangle placed over it (anchored at the screen's
// centre, offset in canvas units) stay together at every portrait aspect.
// Screens as wide as the reference or wider keep the camera as framed.
#pragma once

namespace kro::content::ui {

// Width over height of the screen the scenes are framed for.
inline constexpr float kReferenceAspect = 1080.0F / 1920.0F;

// The vertical field of view (degrees) that shows on the current screen the width the given one shows on
// the reference screen.
[[nodiscard]] float WidthKeepingFieldOfView(float referenceFieldOfView);
// How much farther a camera with a narrow view moves back along its view to show that width (1 on a
// reference or wider screen): a narrow view is nearly parallel, so distance scales the width shown.
[[nodiscard]] float WidthKeepingDistanceScale();

}  // namespace kro::content::ui
