#include "platform/animation/AnimationService.h"

#include <algorithm>

#include "platform/animation/AnimationController.h"
#include "platform/animation/ClipPlayer.h"

namespace platform {
namespace {

// While stepping, a leaving entry becomes a hole (compacted afterwards) so the walk's indices stay valid.
template <class T>
void Forget(std::vector<T*>& list, T* item, bool stepping) {
    if (stepping) {
        std::replace(list.begin(), list.end(), item, static_cast<T*>(nullptr));
    } else {
        std::erase(list, item);
    }
}

}  // namespace

void AnimationService::Remove(AnimationController& controller) {
    Forget(controllers, &controller, stepping);
}
void AnimationService::Remove(ClipPlayer& player) {
    Forget(players, &player, stepping);
}

int AnimationService::ControllerCount() const {
    return static_cast<int>(
        std::count_if(controllers.begin(), controllers.end(), [](auto* c) { return c != nullptr; }));
}

void AnimationService::OnFrame(float deltaTime) {
    stepping = true;
    // Index walks: a clip event may activate an object and so add to the lists during the step.
    for (std::size_t i = 0; i < controllers.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (controllers[i] != nullptr) controllers[i]->Advance(deltaTime);
    }
    for (std::size_t i = 0; i < players.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (players[i] != nullptr) players[i]->Advance(deltaTime);
    }
    stepping = false;
    std::erase(controllers, nullptr);
    std::erase(players, nullptr);
}

}  // namespace platform
