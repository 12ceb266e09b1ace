// UpgradeWording - what the upgrade shop calls an upgrade and the one line
// that says what it does, by the upgrade's type name. The words live in a
// table of their own beside the master sheets (the sheets keep the layouts
// the debug tools download); an upgrade without words shows its type name.
// The effect line is a template: "{value}" stands for the number a level
// gives, which the shop fills from the upgrade sheet the game applies, so the
// number is never typed twice.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kro::Title {

struct UpgradeWording {
    std::string typeName;
    std::string displayName;
    std::string effect;
};

// Rows of "TypeName,DisplayName,Effect" after a header row; rows with fewer cells are skipped.
[[nodiscard]] std::vector<UpgradeWording> ReadUpgradeWordings(std::string_view csv);
// The effect with "{value}" replaced by the value text; empty when the effect needs a value and there is
// none (a line without its number would mislead).
[[nodiscard]] std::string FillEffect(std::string_view effect, std::string_view value);
[[nodiscard]] const UpgradeWording* FindWording(const std::vector<UpgradeWording>& wordings,
                                                std::string_view typeName);

}  // namespace kro::Title
