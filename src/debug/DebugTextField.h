// DebugTextField - a one-line text field of the debug menu: its text, the
// label that shows it, and onValueChanged, raised with the new text on every
// change (not when the same text is set again).
//
// The engine has no keyboard input, so text arrives through SetText: from
// tests, tools, or a front end that collects typing. Listeners are runtime
// wiring and are not copied with the field.
#pragma once

#include <string>

#include "platform/core/CloneMap.h"
#include "platform/core/ObjectComponent.h"
#include "platform/ui/UiEvent.h"

namespace platform {
class TextLabel;
}  // namespace platform

namespace kro::GameDebug {

class DebugTextField : public platform::ClonedComponent<DebugTextField> {
public:
    platform::TextLabel* textLabel = nullptr;
    platform::UiEvent<const std::string&> onValueChanged;

    [[nodiscard]] const std::string& Text() const noexcept { return text; }
    void SetText(const std::string& value);

    void RemapReferences(const platform::CloneMap& map) override { map.RemapInPlace(textLabel); }

private:
    std::string text;
};

}  // namespace kro::GameDebug
