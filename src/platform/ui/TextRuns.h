// TextRuns - a label's string cut into what is drawn: stretches of plain
// text, inline sprites and line breaks.
//
// Sprite tags stay in the label's string and are drawn as icons from the
// label's sprite set: <sprite=N> and <sprite index=N> pick sprite N,
// <sprite name="gem"> (quotes optional) picks by name. Anything else between
// angle brackets is ordinary text. Runs point into the string they were cut
// from.
#pragma once

#include <string_view>
#include <vector>

namespace platform {

struct TextRun {
    enum class Kind { Text = 0, Sprite = 1, LineBreak = 2 };
    Kind kind = Kind::Text;
    std::string_view text;        // Text runs
    int spriteIndex = -1;         // Sprite runs picked by number
    std::string_view spriteName;  // Sprite runs picked by name
};

// Replaces out with the runs of text.
void SplitTextRuns(std::string_view text, std::vector<TextRun>& out);

}  // namespace platform
