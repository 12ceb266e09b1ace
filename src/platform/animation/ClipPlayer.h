// ClipPlayer - plays clips of bone tracks directly, without a state machine:
// each clip has a state with its own time, speed and enabled flag, and the
// pose can be sampled at any time (what vertex-animation baking needs).
//
// Play(name) enables that clip's state alone from time 0; the scene's
// AnimationService then advances the enabled states by the frame time and
// poses the skeleton; a non-looping clip stops at its end, holding its last
// pose. Sample() poses the skeleton at the states' current times now.
// Clip events are delivered as the controller's are.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/ClipBindings.h"
#include "platform/core/ObjectComponent.h"
#include "platform/core/ServiceListing.h"

namespace platform {

class AnimationService;

class AnimationClip;

struct ClipState {
    std::shared_ptr<const AnimationClip> clip;
    float time = 0;  // seconds since the state started
    float speed = 1;
    bool enabled = false;
    float weight = 1;

    [[nodiscard]] const std::string& Name() const;
    [[nodiscard]] float Length() const;
};

class ClipPlayer : public ClonedComponent<ClipPlayer> {
public:
    ClipPlayer() = default;
    ClipPlayer(const ClipPlayer& other);
    ClipPlayer& operator=(const ClipPlayer&) = delete;
    ~ClipPlayer() override = default;

    bool playsFirstClip = true;  // plays the first clip when the object becomes active

    void AddClip(std::shared_ptr<const AnimationClip> clip);
    [[nodiscard]] std::vector<ClipState>& States() noexcept { return states; }
    [[nodiscard]] ClipState* State(std::string_view clipName);

    // False, with a log line, when there is no clip of that name.
    bool Play(std::string_view clipName);
    void Stop();
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPlaying(std::string_view clipName) const;

    void Sample();
    void Advance(float deltaTime);

protected:
    void OnAttach(Scene& owner) override;
    void OnDetach(Scene& owner) override;
    void OnActiveChanged(bool activeInHierarchy) override;

private:
    std::vector<ClipState> states;
    ClipBindings bindings;
    ServiceListing<AnimationService> listing;
};

}  // namespace platform
