/*
 * Writes report folders from run summaries and reads them back. SmallBatch makes run records,
 * turns them into lines and summarises those, so the summary comes from the written form of a run.
 * WriteReportFolder then makes the page and its pictures, which the tests search and decode. A
 * batch without runs has to give a folder too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/simulate/ReportFolder.h"
#include "app/simulate/RunJson.h"
#include "platform/render/Texture.h"
#include "support/TempDir.h"

namespace kro::simulate {
namespace {

// Two floors, deaths on both, purchases, an upgrade: every plot has something to draw.
Summary SmallBatch() {
    std::vector<std::string> lines;
    for (int i = 0; i < 6; ++i) {
        bot::RunRecord run;
        run.ended = true;
        run.upgrades = {{"MaxHP", 1, 4}};
        bot::FloorRecord first;
        first.floor = 1;
        // Runs 0 and 1 die on floor 1; runs 2 to 5 clear it and die on floor 2.
        first.cleared = i > 1;
        first.secondsSurvived = 20.0F + static_cast<float>(i);
        first.money = 40 + 5 * i;
        first.gems = i % 2;
        first.visit.purchases = {{i % 2 == 0 ? "Handgun" : "Shotgun", 1, 100}};
        run.floors.push_back(first);
        if (first.cleared) {
            // A copy, so floor 2 repeats the money, gems, survival time and purchases of floor 1.
            bot::FloorRecord second = first;
            second.floor = 2;
            second.cleared = false;
            run.floors.push_back(second);
        }
        lines.push_back(RunLine({i, 1U + static_cast<unsigned>(i), "average", i}, run));
    }
    return Summarise(lines);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ReportFolder, WritesEveryPlotAsAPngOfThePlotSizeAndAPageShowingEachOne) {
    testing::TempDir folder;
    const Summary summary = SmallBatch();
    WriteReportFolder(summary, folder.Path());
    const std::string page = ReadFile(folder.Path() / "index.html");
    // The start of the table is enough to show that it was placed in the page.
    EXPECT_NE(page.find("<pre>" + SummaryTable(summary).substr(0, 20)), std::string::npos)
        << "the table is shown";
    const std::vector<std::string> plots{"survival.png", "clear_rate.png", "money_gems.png",
                                         "weapon_picks.png", "death_times.png"};
    for (const std::string& plot : plots) {
        SCOPED_TRACE(plot);
        const std::string bytes = ReadFile(folder.Path() / plot);
        platform::Texture image;
        // A failed decode ends the test here, since the sizes mean nothing without an image.
        ASSERT_TRUE(image.DecodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
        EXPECT_EQ(image.Width(), kPlotWidth);
        EXPECT_EQ(image.Height(), kPlotHeight);
        EXPECT_NE(page.find("<img src=\"" + plot + "\""), std::string::npos);
    }
}

TEST(ReportFolder, AnEmptyBatchStillGivesAPageAndPictures) {
    testing::TempDir folder;
    // With no runs there is nothing to plot, yet the call must not throw and the picture must not
    // be an empty file.
    WriteReportFolder(Summarise({}), folder.Path());
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "index.html"));
    EXPECT_GT(std::filesystem::file_size(folder.Path() / "death_times.png"), 0U);
}

}  // namespace
}  // namespace kro::simulate
