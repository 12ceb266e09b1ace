/*
 * Averages frame durations into a rate and a frame time and paints both as one line of text. Add()
 * collects frames until enough time has passed, then replaces both averages together and starts a
 * new window, so the text holds still between updates. Line() and Draw() read the last finished
 * averages, which are zero until the first window is full.
 */
#include "app/frontend/FrameMeter.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/frontend/PauseMenu.h"
#include "platform/render/Painter.h"

namespace kro::app {
namespace {
constexpr float kAveragedSeconds = 0.5F;  // long enough to read, short enough to follow a stall
}  // namespace

void FrameMeter::Add(float seconds) {
    windowSeconds += seconds;
    ++windowFrames;
    // A single frame of 0.5 s or more fills the window alone. Past this test both divisors below
    // are above zero.
    if (windowSeconds < kAveragedSeconds) return;
    // Example: 30 frames in 0.5 s give 60 fps here and 16.7 ms below.
    framesPerSecond = static_cast<float>(windowFrames) / windowSeconds;
    frameMilliseconds = windowSeconds * 1000.0F / static_cast<float>(windowFrames);
    windowSeconds = 0;
    windowFrames = 0;
}

std::string FrameMeter::Line() const {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.0f fps  %.1f ms", static_cast<double>(framesPerSecond),
                  static_cast<double>(frameMilliseconds));
    return text.data();
}

void FrameMeter::Draw(platform::Painter& painter, int screenWidth, int screenHeight) const {
    // A thirtieth of the narrow side: 36 pixels at 1080 x 1920, and never under 10.
    const int pixelSize = std::max(10, std::min(screenWidth, screenHeight) / 30);
    const std::string line = Line();
    const platform::Vec2 size = painter.MeasureText(line, pixelSize);
    const float margin = static_cast<float>(pixelSize) * 0.5F;
    // Along the bottom beside the pause button: the scenes keep their clocks and counters at the top.
    const platform::Rect pause = PauseMenu::PauseButton(screenWidth, screenHeight);
    const platform::Rect back{pause.XMax() + margin, pause.y, size.x + margin * 2, size.y + margin * 2};
    painter.Begin();
    painter.Fill(back, {0, 0, 0, 1});
    painter.DrawText(line, pixelSize, {back.x + margin, back.y + margin}, {1.0F, 1.0F, 0.4F, 1.0F});
    painter.End();
}

}  // namespace kro::app
