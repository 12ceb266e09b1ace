/*
 * Sends both kinds of vibration through one path that logs the request, calls the device hook and
 * then records it. The log switch, the hook, the API level and the record share one process-wide
 * state.
 */
#include "platform/core/Vibrator.h"

#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {
struct VibratorState {
    std::vector<VibrationRequest> requests;
    int apiLevel = 33;
    std::function<void(const VibrationRequest&)> device;
    bool logged = true;
};
VibratorState& State() {
    static VibratorState state;
    return state;
}

// A pattern of 0 and 40 reads "vibrate pattern 0 40"; the repeat index is left out.
std::string Describe(const VibrationRequest& request) {
    std::string line = "vibrate";
    if (request.isPattern) {
        line += " pattern";
        for (long ms : request.patternMs) line += " " + std::to_string(ms);
    } else {
        line += " " + std::to_string(request.durationMs) + " ms";
    }
    return line;
}
}  // namespace

void Vibrator::Vibrate(long durationMs) {
    Record(VibrationRequest{false, durationMs, {}, -1});
}

void Vibrator::Vibrate(std::vector<long> patternMs, int repeat) {
    Record(VibrationRequest{true, 0, std::move(patternMs), repeat});
}

void Vibrator::Record(VibrationRequest request) {
    if (State().logged) Log::Info(Describe(request));
    // The hook runs before the request is recorded, because recording moves the request away.
    if (State().device) State().device(request);
    std::vector<VibrationRequest>& requests = State().requests;
    // The record takes its whole room at once and drops its oldest half when full: vibrating
    // every shot allocates nothing.
    if (requests.capacity() < 2 * kRecorded) requests.reserve(2 * kRecorded);
    // At 512 records the oldest 256 go and the new one makes 257, so the latest 256 survive unless
    // cleared.
    if (requests.size() >= 2 * kRecorded)
        requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(kRecorded));
    requests.push_back(std::move(request));
}

// This is the live list, not a copy: later vibrations and ClearRequests change what the caller
// sees.
const std::vector<VibrationRequest>& Vibrator::Requests() noexcept {
    return State().requests;
}
void Vibrator::ClearRequests() noexcept {
    State().requests.clear();
}
int Vibrator::ApiLevel() noexcept {
    return State().apiLevel;
}
void Vibrator::SetApiLevel(int level) noexcept {
    State().apiLevel = level;
}
void Vibrator::SetLogged(bool logged) noexcept {
    State().logged = logged;
}
// An empty function removes the hook.
void Vibrator::SetDevice(std::function<void(const VibrationRequest&)> device) {
    State().device = std::move(device);
}

}  // namespace platform
