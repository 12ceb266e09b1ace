/*
 * Supplies the default set-up: the bare co_return makes it a coroutine that finishes without
 * waiting.
 */
#include "title/ATitleManager.h"

namespace kro::Title {

platform::Sequence ATitleManager::Setup() {
    co_return;
}

}  // namespace kro::Title
