// TitleEvent - the two hooks the title's managers use to reach the title's
// entry behaviour: run a sequence on it, and start a new run.
#pragma once

#include <functional>

#include "platform/core/Sequence.h"

namespace kro::Title {

struct TitleEvent {
    std::function<void(platform::Sequence)> onCoroutineActivate;
    std::function<void()> onEntryGame;
};

}  // namespace kro::Title
