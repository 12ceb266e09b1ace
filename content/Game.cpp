#include "content/Game.h"

namespace kro::content {

void InstallGame(const GameOptions& options) {
    static bool installed = false;
    if (installed) return;
    installed = true;
    (void)options;
}

}  // namespace kro::content
