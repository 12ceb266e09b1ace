#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/FontLibrary.h"
#include "platform/ui/TextMeasure.h"

namespace {

using platform::MeasureTextBlock;

// Measured widths are remembered, so every case measures texts that share a table slot or a text with other
// sizes and faces, and checks that what comes back is what a first measurement gave.
class TextMeasureTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (platform::FontLibrary::Get(20) == nullptr) GTEST_SKIP() << "no font file on this machine";
    }
    void TearDown() override { platform::FontLibrary::SetFontPath(""); }
};

TEST_F(TextMeasureTest, ManyTextsMeasureTheSameTheSecondTime) {
    // More texts than the table holds, so slots are taken over by other texts between the two rounds.
    std::vector<std::string> texts;
    for (int i = 0; i < 3000; ++i)
        texts.push_back(std::string(static_cast<size_t>(1 + i % 7), 'W') + "#" + std::to_string(i));
    std::vector<float> first;
    for (const std::string& text : texts) first.push_back(MeasureTextBlock(text, 20, nullptr).x);
    for (size_t i = texts.size(); i-- > 0;) {
        EXPECT_EQ(MeasureTextBlock(texts[i], 20, nullptr).x, first[i]) << texts[i];
    }
    // Longer runs of the same letter are wider: a slot answering for another text would break the order.
    float previous = 0;
    for (int letters = 1; letters <= 40; ++letters) {
        const float width = MeasureTextBlock(std::string(static_cast<size_t>(letters), 'W'), 20, nullptr).x;
        EXPECT_GT(width, previous) << letters << " letters";
        previous = width;
    }
}

TEST_F(TextMeasureTest, TheSameTextAtAnotherSizeOrInAnotherFaceIsMeasuredAgain) {
    const float small = MeasureTextBlock("iiii 1234", 20, nullptr).x;
    const float large = MeasureTextBlock("iiii 1234", 40, nullptr).x;
    EXPECT_GT(large, small * 1.8F);
    EXPECT_EQ(MeasureTextBlock("iiii 1234", 20, nullptr).x, small);

    // A later font file may be opened where the closed one was: its widths must not be the old face's.
    platform::FontLibrary::SetFontPath("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    if (platform::FontLibrary::Get(20) == nullptr) GTEST_SKIP() << "no monospaced face on this machine";
    const float mono = MeasureTextBlock("iiii 1234", 20, nullptr).x;
    EXPECT_GT(mono, small) << "narrow letters are as wide as any in a monospaced face";
}

}  // namespace
