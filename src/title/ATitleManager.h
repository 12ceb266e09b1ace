// ATitleManager - a plain manager of the title scene (the title has no
// entity systems). The title's entry behaviour creates the managers in a
// fixed order, hands them the scene's TitleStat and TitleEvent, and runs
// each one's Setup sequence to its end before the next. Managers that need
// a frame tick also implement Tessel::IUpdateSystem.
#pragma once

#include "platform/core/Sequence.h"

namespace kro::Title {

class TitleStat;
struct TitleEvent;

class ATitleManager {
public:
    virtual ~ATitleManager() = default;

    TitleStat* titleStat = nullptr;
    TitleEvent* titleEvent = nullptr;

    // The base set-up ends at once.
    [[nodiscard]] virtual platform::Sequence Setup();
};

}  // namespace kro::Title
