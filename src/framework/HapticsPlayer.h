// HapticsPlayer - turns a haptics request into a phone vibration through
// platform::Vibrator; shorter pulses on phones below API level 28, whose
// vibration motors respond more strongly. Tiny asks for nothing.
//   Light 10 / 40 ms, Medium 20 / 60 ms, Success the pattern
//   (wait 0, vibrate 20, pause 50, vibrate 20) / (0, 60, 50, 60), played once.
#pragma once

#include "framework/HapticsType.h"

namespace Tessel {

class HapticsPlayer {
public:
    static constexpr int kModernApiLevel = 28;
    static void Play(HapticsType type);
};

}  // namespace Tessel
