// GameStat (Tessel) - the template scene's shared state record: empty. The
// backpack and battle scenes define their own, created by their entry
// behaviours and handed to their master systems.
#pragma once

namespace Tessel {

class GameStat {};

}  // namespace Tessel
