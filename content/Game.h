// Game - puts the whole game into the engine: resource records, templates,
// the three scenes and the bot's pilots. Called once per process by every
// executable and by scenario tests, before the first scene loads.
#pragma once

namespace kro::content {

struct GameOptions {
    bool withPilots = false;  // register the bot's pilots (autoplay, scenario tests)
};

// Safe to call more than once: later calls do nothing.
void InstallGame(const GameOptions& options = {});

}  // namespace kro::content
