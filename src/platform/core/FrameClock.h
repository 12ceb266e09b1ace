// FrameClock - the frame's time values, shared by the whole process.
//
// The engine advances it once per frame (Engine::Step); everyone else reads.
// Delta time is scaled by the time scale and the game speed; physics steps
// at a fixed 0.02 s. The time scale belongs to the game, the game speed and
// the pause to the window front end, so neither overwrites the other. While
// paused a frame is still counted but no game time passes (delta time 0,
// Time() stands) and the engine only draws. Headless runs feed a fixed
// 1/60 s per frame and never pause, so a run is reproducible.
#pragma once

#include <cstdint>

namespace platform {

class FrameClock {
public:
    static constexpr float kFixedDeltaTime = 0.02F;
    static constexpr float kHeadlessDeltaTime = 1.0F / 60.0F;

    [[nodiscard]] static float DeltaTime() noexcept;          // seconds, scaled
    [[nodiscard]] static float UnscaledDeltaTime() noexcept;  // seconds
    [[nodiscard]] static double Time() noexcept;              // scaled seconds since the engine started
    [[nodiscard]] static double
    TimeSinceSceneLoad() noexcept;  // scaled seconds since the current scene loaded
    [[nodiscard]] static std::int64_t FrameCount() noexcept;
    [[nodiscard]] static float TimeScale() noexcept;
    static void SetTimeScale(float scale) noexcept;  // negative values count as 0
    [[nodiscard]] static float GameSpeed() noexcept;
    static void SetGameSpeed(float speed) noexcept;  // 1 normal, 2 twice as fast; negative values count as 0
    [[nodiscard]] static bool Paused() noexcept;
    static void SetPaused(bool paused) noexcept;
    [[nodiscard]] static int TargetFrameRate() noexcept;
    static void SetTargetFrameRate(int framesPerSecond) noexcept;

    // Engine only: starts a new frame of the given real duration.
    static void BeginFrame(float unscaledDeltaTime) noexcept;
    static void MarkSceneLoaded() noexcept;
    static void Reset() noexcept;
};

}  // namespace platform
