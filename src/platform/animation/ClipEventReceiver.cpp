/*
 * Offers a clip event to an object's components in order and logs an error when none takes it.
 */
#include "platform/animation/ClipEventReceiver.h"

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

void DispatchClipEvent(SceneObject& object, std::string_view functionName) {
    bool taken = false;
    // A receiver may add components while handling the event: walk by index.
    const auto& components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert): may grow
        auto* receiver = dynamic_cast<ClipEventReceiver*>(components[i].get());
        if (receiver == nullptr) continue;
        // Receivers that are not Behaviours have no enabled state to test here and are called
        // regardless.
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(components[i].get());
            behaviour != nullptr && !behaviour->IsActiveAndEnabled()) {
            continue;
        }
        // The call stands first so that || can't skip it: later receivers still run after one has
        // taken the event.
        taken = receiver->OnClipEvent(functionName) || taken;
    }
    if (!taken) {
        Log::Error("Clip event '" + std::string(functionName) + "' on '" + object.name +
                   "': no active behaviour on the object has that method");
    }
}

}  // namespace platform
