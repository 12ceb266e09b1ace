/*
 * Maps a haptics type to a pulse length or pattern, chosen by the phone's API level.
 */
#include "framework/HapticsPlayer.h"

#include <vector>

#include "platform/core/Vibrator.h"

namespace Tessel {

void HapticsPlayer::Play(HapticsType type) {
    if (type == HapticsType::Tiny) return;
    // Level 28 itself counts as modern: Light lasts 10 ms on level 27 and 40 ms on 28.
    const bool older = platform::Vibrator::ApiLevel() < kModernApiLevel;
    switch (type) {
        case HapticsType::Light:
            platform::Vibrator::Vibrate(older ? 10 : 40);
            break;
        case HapticsType::Medium:
            platform::Vibrator::Vibrate(older ? 20 : 60);
            break;
        case HapticsType::Success:
            platform::Vibrator::Vibrate(
                older ? std::vector<long>{0, 20, 50, 20} : std::vector<long>{0, 60, 50, 60}, -1);
            break;
        // Already handled by the early return; listed so the switch names every enumerator.
        case HapticsType::Tiny:
            break;
    }
}

}  // namespace Tessel
