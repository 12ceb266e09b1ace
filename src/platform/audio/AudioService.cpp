/*
 * Turns registered tones into mixer chunks and plays them by name. The tone descriptions live in
 * the service and the synthesised sounds in Device, which exists only while audio is open, so the
 * device pointer doubles as the open flag. Register may come before or after Open, and closing
 * keeps the descriptions, so a later Open builds the sounds again.
 */
#include "platform/audio/AudioService.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

namespace platform {
namespace {
constexpr int kChannels = 16;  // enough for a burst of shots over a chime
}  // namespace

// Owns the samples and chunks, and its destructor also shuts down the mixer and the SDL audio
// subsystem. Create it only once both are running.
struct AudioService::Device {
    struct Sound {
        std::vector<std::int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };
    std::map<std::string, Sound> sounds;

    void Add(const std::string& name, const Tone& tone) {
        // Replacing a name frees the old chunk before its samples go.
        Remove(name);
        Sound& sound = sounds[name];
        sound.samples = Synthesise(tone, kSampleRate);
        // The chunk borrows the samples; they live as long as the sound.
        sound.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.samples.data()),
                                        static_cast<Uint32>(sound.samples.size() * sizeof(std::int16_t)));
    }
    void Remove(const std::string& name) {
        auto found = sounds.find(name);
        if (found == sounds.end()) return;
        if (found->second.chunk != nullptr) Mix_FreeChunk(found->second.chunk);
        sounds.erase(found);
    }
    ~Device() {
        // Channels stop first, since they read the sample buffers that are about to be freed.
        Mix_HaltChannel(-1);
        for (auto& [name, sound] : sounds) {
            if (sound.chunk != nullptr) Mix_FreeChunk(sound.chunk);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

AudioService::AudioService() = default;

// Defined here because unique_ptr needs the complete Device type to delete it.
AudioService::~AudioService() = default;

void AudioService::Register(const std::string& name, const Tone& tone) {
    tones[name] = tone;
    if (device) device->Add(name, tone);
}

bool AudioService::Open() {
    // A second Open keeps the running device and its sounds.
    if (device) return true;
    failure.clear();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = std::string("no audio device (") + SDL_GetError() + ")";
        return false;
    }
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 1, 1024) != 0) {
        failure = std::string("the audio device does not open (") + Mix_GetError() + ")";
        // SDL counts subsystem starts, so the successful init above needs its matching quit when
        // the mixer fails.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    device = std::make_unique<Device>();
    // Catches up on the sounds registered while no device was open.
    for (const auto& [name, tone] : tones) device->Add(name, tone);
    // The mixer keeps volume per channel, so the stored value is applied once the channels exist;
    // a SetVolume made before Open takes effect here.
    SetVolume(volume);
    return true;
}

bool AudioService::IsOpen() const noexcept {
    return device != nullptr;
}

void AudioService::Close() {
    // Device's destructor does the teardown; the play counts stay.
    device.reset();
}

void AudioService::Play(const std::string& name) {
    // Mute is checked only when a sound starts, so sounds already playing run on.
    if (!device || muted) return;
    const auto found = device->sounds.find(name);
    if (found == device->sounds.end() || found->second.chunk == nullptr) return;
    Mix_PlayChannel(-1, found->second.chunk,
                    0);  // every channel busy: this one is dropped, as a player expects
    ++plays[name];
}

void AudioService::SetVolume(float volume) {
    this->volume = std::clamp(volume, 0.0F, 1.0F);
    // Channel -1 means every channel. The mixer's scale ends at 128, so 0.8 becomes 102 after
    // truncation.
    if (device) Mix_Volume(-1, static_cast<int>(this->volume * MIX_MAX_VOLUME));
}

int AudioService::Plays(const std::string& name) const {
    const auto found = plays.find(name);
    return found == plays.end() ? 0 : found->second;
}

int AudioService::TotalPlays() const {
    int total = 0;
    for (const auto& [name, count] : plays) total += count;
    return total;
}

}  // namespace platform
