// TitleUIManager - wires the title screen: the start button runs the entry
// effect (the hero carries his case out of view, then a new run starts), a
// tap on the hero plays a little animation, and the upgrade box shows only
// for a player who has ever owned a gem.
#pragma once

#include "title/ATitleManager.h"

namespace kro::Title {

class TitleUIManager : public ATitleManager {
public:
    static constexpr float kWalkSpeed = 2.5F;  // world units per second while carrying the case away
    static constexpr float kDanceProbability = 0.1F;

    [[nodiscard]] platform::Sequence Setup() override;
    // The entry effect; raises onEntryGame in the first frame the hero is out of every camera's view.
    [[nodiscard]] platform::Sequence EntryGameEffect(float walkSpeed);
    void OnHumanTapped();
};

}  // namespace kro::Title
