#include "battle/GameEvent.h"

namespace kro::Battle {

GameEvent::GameEvent() {
    // Raising onTweenActivate never fails, even before the tween system has subscribed.
    onTweenActivate.Append([](AGameSystem* /*owner*/, platform::Sequence& /*sequence*/) {});
}

}  // namespace kro::Battle
