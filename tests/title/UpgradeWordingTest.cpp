/*
 * Checks the two halves of the upgrade texts: filling a value into an effect template, and reading
 * the table that supplies such templates by type name.
 */
#include <gtest/gtest.h>

#include <string>

#include "title/UpgradeWording.h"

namespace kro::Title {
namespace {

struct FillCase {
    std::string effect;
    std::string value;
    std::string shown;
};

TEST(UpgradeWording, FillEffectPutsTheValueWhereTheTemplateAsksForIt) {
    const FillCase cases[] = {
        {"+{value} max HP", "35", "+35 max HP"},
        {"{value}", "0.2", "0.2"},
        {"+{value} now, {value} later", "5", "+5 now, 5 later"},  // every place
        {"{value}{value}", "{value}", "{value}{value}"},          // a value is not read as a template
        {"Runs faster", "", "Runs faster"},                       // no number asked for
        {"+{value} max HP", "", ""},                              // no number to give: no half line
    };
    // The template is added to the message because the loop runs through the cases in one test and
    // the line alone would not tell them apart.
    for (const FillCase& c : cases) EXPECT_EQ(FillEffect(c.effect, c.value), c.shown) << c.effect;
}

TEST(UpgradeWording, ReadsTheTableByTypeNameAndSkipsShortRows) {
    // After the heading come one complete row, one with two fields and one with an empty type
    // name. Only the complete one may remain, hence the size of 1.
    const auto wordings = ReadUpgradeWordings(
        "TypeName,DisplayName,Effect\nMaxHP,Max HP,+{value} max HP\nBroken,Only two\n,No,Type\n");
    ASSERT_EQ(wordings.size(), 1U);
    const UpgradeWording* found = FindWording(wordings, "MaxHP");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->displayName, "Max HP");
    EXPECT_EQ(found->effect, "+{value} max HP");
    EXPECT_EQ(FindWording(wordings, "Broken"), nullptr);
}

}  // namespace
}  // namespace kro::Title
