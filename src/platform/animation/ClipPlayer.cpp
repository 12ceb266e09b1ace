/*
 * Plays clips on an object by keeping one ClipState per clip, of which Play enables one and
 * disables the others. Each Advance moves the enabled states on, delivers the events passed, poses
 * the nodes through Sample and then ends finished clips. Attach, detach and activation go to the
 * listing, and activation can also start the first clip.
 */
#include "platform/animation/ClipPlayer.h"

#include <algorithm>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationService.h"
#include "platform/animation/ClipEventReceiver.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {

// The static empty string gives the returned reference something lasting to point to when there is
// no clip.
const std::string& ClipState::Name() const {
    static const std::string none;
    return clip ? clip->name : none;
}

float ClipState::Length() const {
    return clip ? clip->length : 0.0F;
}

// The copy shares the clips but not their playback: time, speed, weight and enabled start at their
// defaults, and the bindings start empty.
ClipPlayer::ClipPlayer(const ClipPlayer& other)
    : ClonedComponent(other), playsFirstClip(other.playsFirstClip) {
    for (const ClipState& state : other.states) states.push_back(ClipState{state.clip});
}

void ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (clip) states.push_back(ClipState{std::move(clip)});
}

// The result points into states, so a later AddClip can invalidate it.
ClipState* ClipPlayer::State(std::string_view clipName) {
    for (ClipState& state : states) {
        if (state.Name() == clipName) return &state;
    }
    return nullptr;
}

// An unknown name returns before anything is disabled, so the current clip plays on. Playing the
// same clip again restarts it at 0.
bool ClipPlayer::Play(std::string_view clipName) {
    ClipState* chosen = State(clipName);
    if (chosen == nullptr) {
        Log::Error("ClipPlayer '" + (ObjectOrNull() != nullptr ? Object().name : std::string("?")) +
                   "': no clip named \"" + std::string(clipName) + "\"");
        return false;
    }
    for (ClipState& state : states) state.enabled = false;
    chosen->enabled = true;
    chosen->time = 0;
    return true;
}

void ClipPlayer::Stop() {
    for (ClipState& state : states) state.enabled = false;
}

bool ClipPlayer::IsPlaying() const {
    return std::any_of(states.begin(), states.end(), [](const ClipState& s) { return s.enabled; });
}

bool ClipPlayer::IsPlaying(std::string_view clipName) const {
    return std::any_of(states.begin(), states.end(),
                       [clipName](const ClipState& s) { return s.enabled && s.Name() == clipName; });
}

void ClipPlayer::Sample() {
    if (ObjectOrNull() == nullptr) return;
    for (const ClipState& state : states) {
        if (!state.enabled || !state.clip) continue;
        state.clip->Apply(bindings.For(*state.clip, GetTransform()), state.clip->WrapTime(state.time),
                          state.weight);
    }
}

void ClipPlayer::Advance(float deltaTime) {
    for (ClipState& state : states) {
        if (!state.enabled || !state.clip) continue;
        const float before = state.time;
        state.time += deltaTime * state.speed;
        state.clip->ForEachEventPassed(
            before, state.time, [this](const std::string& name) { DispatchClipEvent(Object(), name); });
    }
    Sample();
    // Runs after Sample so that the last pose is still applied: a non-looping clip of length 1 at
    // time 0.95 that moves on by 0.1 is sampled at 1.05, through WrapTime, and only then disabled.
    for (ClipState& state : states) {
        if (state.enabled && state.clip && !state.clip->loop && state.time >= state.clip->length)
            state.enabled = false;
    }
}

void ClipPlayer::OnAttach(Scene& owner) {
    listing.Attach(owner);
}

void ClipPlayer::OnDetach(Scene& owner) {
    listing.Detach(owner, *this);
}

void ClipPlayer::OnActiveChanged(bool activeInHierarchy) {
    if (listing.ActiveChanged(activeInHierarchy, *this) && playsFirstClip && !states.empty()) {
        Play(states.front().Name());
    }
}

}  // namespace platform
