/*
 * Stores new text and updates the label before telling listeners, who therefore see both already
 * changed.
 */
#include "debug/DebugTextField.h"

#include "platform/ui/TextLabel.h"

namespace kro::GameDebug {

void DebugTextField::SetText(const std::string& value) {
    if (value == text) return;
    text = value;
    if (textLabel != nullptr) textLabel->text = text;
    onValueChanged.Invoke(text);
}

}  // namespace kro::GameDebug
