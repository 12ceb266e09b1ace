// InstallAnalyticsHooks - the analytics start-up the game's entry point calls
// once, before the first scene loads.
//
// Registers with the running engine what must happen once right after the
// first scene has loaded: the event outbox opens in the data directory (the
// events reported while the scene was built are written first) and the
// play-time clock (PlayTimeCounter) is created. Without a running engine it
// logs an error and does nothing.
#pragma once

namespace kro::Common {

void InstallAnalyticsHooks();

}  // namespace kro::Common
