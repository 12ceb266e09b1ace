// TouchInfo - the phase of a touch in one frame, None when there is no such touch.
#pragma once

namespace Tessel {

enum class TouchInfo : int { None = -1, Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

}  // namespace Tessel
