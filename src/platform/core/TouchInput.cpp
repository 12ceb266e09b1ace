/*
 * Keeps one process-wide list of touches, which each sampling empties and refills from the
 * installed source, so reads between two samplings see the same touches. The scripted source feeds
 * that list from a queue: one action leaves it per sampling, while the finger's state and last
 * position carry over to the next.
 */
#include "platform/core/TouchInput.h"

namespace platform {
namespace {
struct TouchState {
    TouchSource* source = nullptr;
    std::vector<Touch> touches;
};
TouchState& State() {
    static TouchState state;
    return state;
}
}  // namespace

int TouchInput::TouchCount() noexcept {
    return static_cast<int>(State().touches.size());
}

Touch TouchInput::GetTouch(int index) noexcept {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size()))
        return Touch{index, TouchPhase::Canceled, {0, 0}};
    return touches[static_cast<size_t>(index)];
}

void TouchInput::SetSource(TouchSource* source) noexcept {
    State().source = source;
    // Touches from the previous source must not linger, so the count is 0 until the next Sample.
    State().touches.clear();
}

TouchSource* TouchInput::Source() noexcept {
    return State().source;
}

void TouchInput::Sample() {
    TouchState& state = State();
    state.touches.clear();
    if (state.source != nullptr) state.source->Sample(state.touches);
}

void ScriptedTouchSource::Down(Vec2 at) {
    actions.push_back({Action::Down, at});
}
void ScriptedTouchSource::MoveTo(Vec2 at) {
    actions.push_back({Action::Move, at});
}
void ScriptedTouchSource::Up() {
    actions.push_back({Action::Up, {}});
}
void ScriptedTouchSource::Cancel() {
    actions.push_back({Action::Cancel, {}});
}
void ScriptedTouchSource::Hold(int frames) {
    for (int i = 0; i < frames; ++i) actions.push_back({Action::Hold, {}});
}
void ScriptedTouchSource::Clear() {
    actions.clear();
    down = false;
}

void ScriptedTouchSource::Sample(std::vector<Touch>& out) {
    // Once the queue is used up, a finger still down stays Stationary at its last position.
    if (actions.empty()) {
        if (down) out.push_back({0, TouchPhase::Stationary, position});
        return;
    }
    const Step step = actions.front();
    actions.pop_front();
    switch (step.action) {
        case Action::Down:
            down = true;
            position = step.position;
            out.push_back({0, TouchPhase::Began, position});
            break;
        case Action::Move:
            // Without a finger down a move reports nothing, yet it has already left the queue and
            // used up its frame.
            if (!down) return;
            position = step.position;
            out.push_back({0, TouchPhase::Moved, position});
            break;
        case Action::Up:
        case Action::Cancel:
            if (!down) return;
            down = false;
            // Up and Cancel carry no position, so the touch ends where the last Down or MoveTo put
            // it.
            out.push_back(
                {0, step.action == Action::Up ? TouchPhase::Ended : TouchPhase::Canceled, position});
            break;
        case Action::Hold:
            if (down) out.push_back({0, TouchPhase::Stationary, position});
            break;
    }
}

}  // namespace platform
