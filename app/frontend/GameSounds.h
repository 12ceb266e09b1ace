// GameSounds - turns what the scenes already announce into sound cues.
//
// It listens to the scene's own event bundle (the battle's shots, hits,
// kills, pickups, clear and defeat; the backpack's purchases and refusals)
// and to every button's click and, where the button shakes when it cannot
// act, its refusal, as any other listener of them would, and
// plays the matching cue on the audio service. It changes nothing in the
// game. Call SceneChanged() after each scene load and AfterFrame() after each
// engine step: the event bundle exists only once the scene has started, and
// a shot is known by its gun only after the frame that fired it.
#pragma once

#include <memory>
#include <string_view>

namespace platform {
class AudioService;
class Scene;
class SceneObject;
}  // namespace platform

namespace kro::app {

class GameSounds {
public:
    explicit GameSounds(platform::AudioService& audio);
    ~GameSounds();
    GameSounds(const GameSounds&) = delete;
    GameSounds& operator=(const GameSounds&) = delete;

    void SceneChanged(platform::Scene& changed);
    void AfterFrame();

private:
    struct Heard;
    // Those of the loaded scene not listened to yet.
    void ListenToButtons();
    void Attach();
    // Each false while the scene's event bundle is not there yet.
    bool AttachBattle(platform::SceneObject& main);
    bool AttachBackpack(platform::SceneObject& main);
    void Play(std::string_view name);

    platform::AudioService& audio;
    platform::Scene* scene = nullptr;
    std::shared_ptr<Heard> heard;  // shared with the scene's listeners, which may outlive a scene change
    bool attached = false;
};

}  // namespace kro::app
