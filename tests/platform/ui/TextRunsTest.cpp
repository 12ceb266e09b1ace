/*
 * Checks how a label's text is split into runs of plain text, sprite tags and line breaks. Each
 * case pairs an input with the full list of runs expected, compared field by field.
 */
#include <gtest/gtest.h>

#include "platform/ui/TextRuns.h"

namespace {

using platform::TextRun;
using Kind = TextRun::Kind;

struct Case {
    const char* text;
    std::vector<TextRun> runs;
};

// gtest finds this by argument type and uses it to show a case by its text instead of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class TextRunsTest : public ::testing::TestWithParam<Case> {};

TEST_P(TextRunsTest, SplitsTextSpriteTagsAndLineBreaks) {
    std::vector<TextRun> runs;
    platform::SplitTextRuns(GetParam().text, runs);
    const auto& expected = GetParam().runs;
    // Stops the test on a different count, since the loop below indexes both lists.
    ASSERT_EQ(runs.size(), expected.size()) << GetParam().text;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].kind, expected[i].kind) << i;
        EXPECT_EQ(runs[i].text, expected[i].text) << i;
        EXPECT_EQ(runs[i].spriteIndex, expected[i].spriteIndex) << i;
        EXPECT_EQ(runs[i].spriteName, expected[i].spriteName) << i;
    }
}

// Fields a run does not use stay at -1 or empty. Tags that are not well-formed sprite tags remain
// ordinary text, in one run with their surroundings.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextRunsTest,
    ::testing::Values(
        Case{"MAX", {{Kind::Text, "MAX", -1, {}}}},
        Case{"<sprite=0>  40", {{Kind::Sprite, {}, 0, {}}, {Kind::Text, "  40", -1, {}}}},
        Case{"+<sprite index=12>x",
             {{Kind::Text, "+", -1, {}}, {Kind::Sprite, {}, 12, {}}, {Kind::Text, "x", -1, {}}}},
        Case{"<sprite name=\"gem\">3", {{Kind::Sprite, {}, -1, "gem"}, {Kind::Text, "3", -1, {}}}},
        Case{"a\nb", {{Kind::Text, "a", -1, {}}, {Kind::LineBreak, {}, -1, {}}, {Kind::Text, "b", -1, {}}}},
        Case{"1 < 2 <b>bold</b>", {{Kind::Text, "1 < 2 <b>bold</b>", -1, {}}}},
        Case{"<sprite=x><sprite=>", {{Kind::Text, "<sprite=x><sprite=>", -1, {}}}}));

}  // namespace
