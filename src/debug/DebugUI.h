// DebugUI - the debug overlay's widgets, as the overlay template has them:
// the loading cover with its progress text, the button that opens the menu,
// the menu with its fields and buttons, and the kill counter.
//
// A plain holder: DebugManager binds the widgets and drives them. All
// pointers lead into the overlay's own tree (remapped when it is copied).
#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Button;
class CanvasGroup;
class SceneObject;
class TextLabel;
}  // namespace platform

namespace kro::GameDebug {

class DebugTextField;

class DebugUI : public platform::ClonedComponent<DebugUI, platform::Behaviour> {
public:
    platform::CanvasGroup* debugLoadImageRoot = nullptr;  // faded out when the data has loaded
    platform::TextLabel* debugLoadProceedText = nullptr;
    platform::Button* debugMenuActivateButton = nullptr;
    platform::SceneObject* debugMenuRoot = nullptr;
    DebugTextField* moneyChangeField = nullptr;
    DebugTextField* gemChangeField = nullptr;
    platform::Button* stopGameButton = nullptr;
    platform::Button* resetSaveDataButton = nullptr;
    platform::Button* forceLevelUpButton = nullptr;
    platform::Button* forceClearButton = nullptr;
    platform::SceneObject* killCountRoot = nullptr;
    platform::TextLabel* killCountText = nullptr;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::GameDebug
