// ScreenStates - named situations of the game's screens that a picture or a
// layout check wants to see: a save prepared for them, the scene loaded, and
// what a player would have done by then (end a floor, hold a weapon, reach a
// tutorial step). `kro snapshot --state`, the gallery and the screen tests
// share this one list, so every state that is pictured is also checked.
//
// Entering a state needs an engine with the game installed and a data
// folder that may be overwritten (the save is replaced). The finger the state
// uses is installed as the touch source and stays installed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
class Scene;
}  // namespace platform

namespace kro::Common {
class SaveData;
}  // namespace kro::Common

namespace kro::content {

struct ScreenState {
    std::string name;                                // as typed after --state
    std::string about;                               // one line for the help text
    std::string scene;                               // the scene to load
    std::function<void(Common::SaveData&)> prepare;  // the save before the load
    std::function<void(platform::Engine&)> act;      // once the scene runs (may be empty)
    int settleFrames = 60;                           // frames stepped after act
};

[[nodiscard]] const std::vector<ScreenState>& ScreenStates();
[[nodiscard]] const ScreenState* FindScreenState(std::string_view name);
// Initialises the game's data, prepares the save, loads the scene and plays the state up to its picture.
// False (with a log line) when the scene never got going.
bool EnterScreenState(platform::Engine& engine, const ScreenState& state);

}  // namespace kro::content
