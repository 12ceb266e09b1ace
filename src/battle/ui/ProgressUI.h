// ProgressUI - the top bar of the floor: its number ("field 01") and the
// time left on its clock ("01:15").
#pragma once

#include <string_view>

#include "battle/ui/ABattleCanvas.h"
#include "platform/core/ObjectComponent.h"

namespace platform {
class TextLabel;
}  // namespace platform

namespace kro::Battle {

class ProgressUI : public platform::ClonedComponent<ProgressUI, ABattleCanvas> {
public:
    static constexpr std::string_view TEXT_FIELDNUMBER_TITLE = "field";

    platform::TextLabel* fieldNumberText = nullptr;
    platform::TextLabel* remainTimeText = nullptr;

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace kro::Battle
