// WindowEvent - what the window front end hears from the desktop window, in
// the game's terms: keys by what they do for us, mouse positions already
// mapped through the letterbox to screen pixels from the bottom-left.
#pragma once

#include "platform/core/Math.h"

namespace platform {

// The keys the front end answers to; every other key is Other.
enum class Key { Other = 0, Escape, P, F, M, F3, F11, W, A, S, D, Up, Down, Left, Right, Plus, Minus };

struct WindowEvent {
    enum class Type { KeyDown = 0, KeyUp, MouseDown, MouseUp, MouseMove, FocusLost, FocusGained };
    Type type = Type::KeyDown;
    Key key = Key::Other;
    Vec2 screen{0, 0};  // mouse events: screen pixels from the bottom-left (may lie outside the screen)
};

}  // namespace platform
