// PauseMenu - the window front end's own buttons over the game: a pause
// button in the bottom-left corner while the game runs (with "2x" over it at
// double speed), and while paused a dimmed screen with a panel of RESUME,
// RESTART RUN, SPEED, SOUND and QUIT.
//
// Everything is laid out from the screen size (pixels, bottom-left origin),
// so it scales with the game's picture. Click() says what a press at a point
// asks for; Draw() paints the current state over the composed frame. The
// menu keeps no game state: the caller says whether the game is paused and
// what the speed and sound are.
#pragma once

#include <string>
#include <vector>

#include "platform/render/Rect.h"

namespace platform {
class Painter;
}  // namespace platform

namespace kro::app {

enum class MenuAction { None = 0, Pause, Resume, RestartRun, ToggleSpeed, ToggleMute, Quit };

struct MenuState {
    bool paused = false;
    int speed = 1;
    bool muted = false;
};

class PauseMenu {
public:
    struct Item {
        MenuAction action;
        platform::Rect area;
        std::string label;
    };

    // The pause button of the running game.
    [[nodiscard]] static platform::Rect PauseButton(int screenWidth, int screenHeight);
    // The panel's buttons, top to bottom, labelled for the state.
    [[nodiscard]] static std::vector<Item> PanelItems(int screenWidth, int screenHeight,
                                                      const MenuState& state);
    // What a press at a screen point asks for (None when it misses every button of the state).
    [[nodiscard]] static MenuAction Click(platform::Vec2 point, int screenWidth, int screenHeight,
                                          const MenuState& state);

    static void Draw(platform::Painter& painter, int screenWidth, int screenHeight, const MenuState& state);
};

}  // namespace kro::app
