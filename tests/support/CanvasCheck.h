// CanvasCheck - walks the canvases as the screen shows them and lists what a
// player would trip over: two texts drawn over each other, a text bigger than
// its rectangle, a button that something drawn later covers (something that
// takes the taps meant for the button: a pointer that lets touches through
// and a button that cannot act now are no fault), a button not wholly on the
// screen. Only what is drawn counts: hidden objects and fully transparent
// graphics are passed over.
//
// A text wholly under an opaque panel drawn after it is out of sight and
// clashes with nothing. Each problem is one line naming the objects by their paths, so a failed
// expectation reads as a list of faults. Needs the font the game draws with
// (without one, texts measure nothing and only buttons are checked).
#pragma once

#include <string>
#include <vector>

namespace platform {
class Canvas;
}  // namespace platform

namespace kro::testing {

// The given root canvases, laid out for the current screen size first.
[[nodiscard]] std::vector<std::string> CheckCanvases(const std::vector<platform::Canvas*>& canvases);
// Every root canvas of the loaded scenes.
[[nodiscard]] std::vector<std::string> CheckLoadedCanvases();

}  // namespace kro::testing
