#include "content/Game.h"

#include "analytics/AnalyticsHooks.h"

namespace kro::content {

void InstallGame(const GameOptions& options) {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Common::InstallAnalyticsHooks();
    (void)options;
}

}  // namespace kro::content
