// AnimationService - advances the scene's animation controllers and clip
// players by the frame time, after the behaviours' frame calls.
//
// Components list themselves while their objects are active in the scene
// (the scene creates the service on the first one). A component that leaves
// during the step (a clip event deactivating an object) is skipped from then
// on; one that joins is first advanced in the same step if it comes later in
// the list.
#pragma once

#include <vector>

#include "platform/core/SceneService.h"

namespace platform {

class AnimationController;
class ClipPlayer;

class AnimationService : public SceneService {
public:
    explicit AnimationService(Scene& owner) : SceneService(owner) {}

    void Add(AnimationController& controller) { controllers.push_back(&controller); }
    void Remove(AnimationController& controller);
    void Add(ClipPlayer& player) { players.push_back(&player); }
    void Remove(ClipPlayer& player);

    [[nodiscard]] int ControllerCount() const;

    void OnFrame(float deltaTime) override;

private:
    std::vector<AnimationController*> controllers;
    std::vector<ClipPlayer*> players;
    bool stepping = false;
};

}  // namespace platform
