// AContentRoot - one content panel of a result screen (earned gems, stage
// map, backpack picture). The result canvas asks each panel whether it has
// something to show (IResultCanvasContentRoot), sets the panels that do up
// and deactivates the others; during the reveal it shows each active panel's
// `bg` and calls OnShow, one panel after the other.
#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class UiRect;
}  // namespace platform

namespace kro::Battle {

class SystemBaseItems;

class IResultCanvasContentRoot {
public:
    virtual ~IResultCanvasContentRoot() = default;
    [[nodiscard]] virtual bool ShouldActivate(SystemBaseItems& systemBaseItems) = 0;
};

class AContentRoot : public platform::Behaviour {
public:
    platform::UiRect* bg = nullptr;  // shown when the panel is revealed

    virtual void SetupContentUI(SystemBaseItems& systemBaseItems) = 0;
    virtual void OnShow(SystemBaseItems& systemBaseItems);

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Battle
