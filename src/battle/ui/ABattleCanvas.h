// ABattleCanvas - the base of every battle canvas behaviour (the HUD panels,
// the end-of-floor screens). Canvases are objects of the battle scene, found
// by the systems through the scene's Canvases holder.
#pragma once

#include "platform/core/Behaviour.h"

namespace kro::Battle {

class ABattleCanvas : public platform::Behaviour {};

}  // namespace kro::Battle
