// Vibrator - the phone's vibration service and the operating system's API level.
//
// Requests are recorded (tests and the bot read them back; the latest
// kRecorded at least, so a long session's record stays bounded), logged, and
// passed to an optional device hook (the window front end rumbles a game
// controller there). The API level is a setting (default 33, a current phone).
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace platform {

struct VibrationRequest {
    bool isPattern = false;
    long durationMs = 0;          // one vibration, when not a pattern
    std::vector<long> patternMs;  // wait, vibrate, wait, vibrate ... in milliseconds
    int repeat = -1;              // index to repeat from; -1 plays once
};

class Vibrator {
public:
    static constexpr std::size_t kRecorded = 256;

    static void Vibrate(long durationMs);
    static void Vibrate(std::vector<long> patternMs, int repeat);
    [[nodiscard]] static const std::vector<VibrationRequest>& Requests() noexcept;
    static void ClearRequests() noexcept;

    [[nodiscard]] static int ApiLevel() noexcept;
    static void SetApiLevel(int level) noexcept;
    static void SetDevice(std::function<void(const VibrationRequest&)> device);
    // Whether each request is also written to the log, as "vibrate 40 ms" (default on). A bot's
    // battle vibrates at nearly every shot, so `kro autoplay` turns it off; the record stays.
    static void SetLogged(bool logged) noexcept;

private:
    static void Record(VibrationRequest request);
};

}  // namespace platform
