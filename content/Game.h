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

// At the end of a session: writes the save once more when its last write failed. Returns the number
// of saves that failed in this process when the record still could not be stored (progress since the
// last good save is lost), 0 when everything is stored.
[[nodiscard]] int FlushSaveAtExit();

}  // namespace kro::content
