// FrameMeter - frames per second and frame time of the window front end,
// averaged over the last half second, and their line along the bottom
// beside the pause button (shown with F3).
#pragma once

#include <string>

namespace platform {
class Painter;
}  // namespace platform

namespace kro::app {

class FrameMeter {
public:
    // One frame of the given real duration (seconds).
    void Add(float seconds);
    [[nodiscard]] float FramesPerSecond() const noexcept { return framesPerSecond; }
    [[nodiscard]] float FrameMilliseconds() const noexcept { return frameMilliseconds; }
    [[nodiscard]] std::string Line() const;
    void Draw(platform::Painter& painter, int screenWidth, int screenHeight) const;

private:
    float windowSeconds = 0;
    int windowFrames = 0;
    float framesPerSecond = 0;
    float frameMilliseconds = 0;
};

}  // namespace kro::app
