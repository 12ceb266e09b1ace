// The plain end-of-floor canvases: FloorClearCanvas (shown for 2 s between
// floors, no behaviour of its own) and WindowEffectCanvas (the dimming
// backdrop behind every end canvas).
#pragma once

#include "battle/ui/ABattleCanvas.h"
#include "platform/core/ObjectComponent.h"

namespace platform {
class UiImage;
}  // namespace platform

namespace kro::Battle {

class FloorClearCanvas : public platform::ClonedComponent<FloorClearCanvas, ABattleCanvas> {};

class WindowEffectCanvas : public platform::ClonedComponent<WindowEffectCanvas, ABattleCanvas> {
public:
    platform::UiImage* darkBGImage = nullptr;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Battle
