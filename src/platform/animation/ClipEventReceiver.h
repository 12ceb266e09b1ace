// ClipEventReceiver - what a behaviour implements to be called by the events
// of the clips that animate its object.
//
// When playback passes a clip event, every active, enabled behaviour on the
// animated object that is a ClipEventReceiver gets OnClipEvent with the
// event's function name, and answers whether it has such a method. An event
// that no behaviour takes is reported with an error line (a broken link
// between an animation asset and the code).
#pragma once

#include <string_view>

namespace platform {

class SceneObject;

class ClipEventReceiver {
public:
    virtual ~ClipEventReceiver() = default;
    // True when this behaviour has the named method (and has run it).
    virtual bool OnClipEvent(std::string_view functionName) = 0;
};

// Delivers one clip event to the receivers on the object (animation components only).
void DispatchClipEvent(SceneObject& object, std::string_view functionName);

}  // namespace platform
