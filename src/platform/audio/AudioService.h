// AudioService - plays the game's short sound effects through SDL2_mixer.
//
// Sounds are registered by name from Tone descriptions and synthesised when
// the device opens. Open() opens the audio device (the dummy driver works
// too, for tests); until it is open, Play() plays nothing and counts nothing,
// which is how headless runs stay silent without a device. Volume is 0 ... 1
// over every channel; muted, nothing plays. Plays() counts the sounds that
// were started, per name, so tests can hear what a scene played. One service
// per process; main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/audio/Tone.h"

namespace platform {

class AudioService {
public:
    static constexpr int kSampleRate = 22050;

    AudioService();
    ~AudioService();
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    // Registers (or replaces) a sound; a sound registered after Open() is synthesised at once.
    void Register(const std::string& name, const Tone& tone);
    // False with the reason in FailureReason() when no audio device can be opened.
    bool Open();
    [[nodiscard]] bool IsOpen() const noexcept;
    [[nodiscard]] const std::string& FailureReason() const noexcept { return failure; }
    void Close();

    // Starts a registered sound; unknown names, a closed device or mute play nothing.
    void Play(const std::string& name);
    void SetVolume(float volume);  // clamped to 0 ... 1
    [[nodiscard]] float Volume() const noexcept { return volume; }
    void SetMuted(bool muted) noexcept { this->muted = muted; }
    [[nodiscard]] bool Muted() const noexcept { return muted; }

    [[nodiscard]] int Plays(const std::string& name) const;
    [[nodiscard]] int TotalPlays() const;
    void ResetPlays() { plays.clear(); }

private:
    struct Device;
    std::unique_ptr<Device> device;
    std::map<std::string, Tone> tones;
    std::map<std::string, int> plays;
    std::string failure;
    float volume = 0.8F;
    bool muted = false;
};

}  // namespace platform
