// TutorialState - how far the backpack tutorial has come; stored in the save
// document as its integer value.
#pragma once

namespace kro::Common {

enum class TutorialState : int { Unlock = 0, Hold = 1, Shop = 2, Finish = 3 };

}  // namespace kro::Common
