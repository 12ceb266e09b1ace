/*
 * Keeps the time values in one process-wide state that BeginFrame advances and the getters read.
 * The setters for scale, speed and pause only store a value, so a change made during a frame shows
 * in delta time from the next BeginFrame on.
 */
#include "platform/core/FrameClock.h"

#include <algorithm>

namespace platform {
namespace {
struct ClockState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double sceneLoadTime = 0;
    std::int64_t frameCount = 0;
    float timeScale = 1;
    float gameSpeed = 1;
    bool paused = false;
    int targetFrameRate = -1;
};
ClockState& State() {
    static ClockState state;
    return state;
}
}  // namespace

float FrameClock::DeltaTime() noexcept {
    return State().deltaTime;
}
float FrameClock::UnscaledDeltaTime() noexcept {
    return State().unscaledDeltaTime;
}
double FrameClock::Time() noexcept {
    return State().time;
}
double FrameClock::TimeSinceSceneLoad() noexcept {
    return State().time - State().sceneLoadTime;
}
void FrameClock::MarkSceneLoaded() noexcept {
    State().sceneLoadTime = State().time;
}
std::int64_t FrameClock::FrameCount() noexcept {
    return State().frameCount;
}
float FrameClock::TimeScale() noexcept {
    return State().timeScale;
}
void FrameClock::SetTimeScale(float scale) noexcept {
    // With the 0 as first argument a NaN also ends up as 0, because the comparison with it is
    // false.
    State().timeScale = std::max(0.0F, scale);
}
float FrameClock::GameSpeed() noexcept {
    return State().gameSpeed;
}
void FrameClock::SetGameSpeed(float speed) noexcept {
    State().gameSpeed = std::max(0.0F, speed);
}
bool FrameClock::Paused() noexcept {
    return State().paused;
}
void FrameClock::SetPaused(bool paused) noexcept {
    State().paused = paused;
}
int FrameClock::TargetFrameRate() noexcept {
    return State().targetFrameRate;
}
void FrameClock::SetTargetFrameRate(int framesPerSecond) noexcept {
    State().targetFrameRate = framesPerSecond;
}

void FrameClock::BeginFrame(float unscaledDeltaTime) noexcept {
    ClockState& s = State();
    s.unscaledDeltaTime = unscaledDeltaTime;
    // A real 0.02 s at time scale 0.5 and game speed 3 gives 0.03 s of game time.
    s.deltaTime = s.paused ? 0.0F : unscaledDeltaTime * s.timeScale * s.gameSpeed;
    s.time += s.deltaTime;
    ++s.frameCount;
}

void FrameClock::Reset() noexcept {
    // Scale, speed, pause and target frame rate go back to their defaults too, not just the
    // counters.
    State() = ClockState{};
}

}  // namespace platform
