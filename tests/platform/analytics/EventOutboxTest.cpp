/*
 * Tests the outbox that turns recorded events into lines of analytics.jsonl, one JSON object per
 * line. Events recorded before a successful Open wait in memory and are written first once the
 * file opens; later ones go straight to the file. The tests read the file back while the outbox is
 * still open, so they also depend on each event reaching the disk without an explicit close.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ServiceFixture.h"
#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace {

using platform::EventOutbox;

// Returns the lines without their newlines. A file that cannot be opened gives an empty list, and
// a last line lacking its newline still counts.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class EventOutboxTest : public kro::testing::ServiceFixture {
protected:
    kro::testing::TempDir dir;
    EventOutbox& outbox = EventOutbox::Shared();
};

TEST_F(EventOutboxTest, WritesOneJsonObjectPerEventInOrder) {
    ASSERT_TRUE(outbox.Open(dir.Path()));
    outbox.Record("design", "Stage1:0:FloorFirstClear:PlayTime", 12.0);
    now += 1.5;
    outbox.Record("design", "TierAverage", 2.5);
    outbox.Record("design", "FirstPlay", std::nullopt);
    outbox.Record("ad", "shop", std::nullopt, {{"action", "show"}, {"adType", "banner"}});

    const auto lines = ReadLines(dir.Path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 4U);
    const auto first = nlohmann::ordered_json::parse(lines[0]);
    // Comparing the raw text pins the key order as well as the values. It also shows that a whole
    // value such as 12.0 is written as the integer 12, while the time keeps its decimal point.
    EXPECT_EQ(lines[0],
              R"({"time":1700000000.0,"kind":"design","id":"Stage1:0:FloorFirstClear:PlayTime","value":12})");
    EXPECT_TRUE(first["value"].is_number_integer());
    const auto second = nlohmann::json::parse(lines[1]);
    EXPECT_DOUBLE_EQ(second["time"].get<double>(), 1700000001.5);
    EXPECT_DOUBLE_EQ(second["value"].get<double>(), 2.5);
    EXPECT_TRUE(nlohmann::json::parse(lines[2])["value"].is_null());
    const auto fourth = nlohmann::json::parse(lines[3]);
    EXPECT_EQ(fourth["kind"], "ad");
    // Extra fields sit at the top level of the object, beside kind and id.
    EXPECT_EQ(fourth["action"], "show");
    EXPECT_EQ(fourth["adType"], "banner");
}

TEST_F(EventOutboxTest, WritesEventsRecordedBeforeOpeningFirst) {
    outbox.Record("design", "early", std::nullopt);
    EXPECT_EQ(outbox.PendingCount(), 1U);
    // Neither folder exists yet, so Open has to create both levels.
    ASSERT_TRUE(outbox.Open(dir.Path() / "nested" / "folder"));
    outbox.Record("design", "late", std::nullopt);

    const auto lines = ReadLines(dir.Path() / "nested" / "folder" / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["id"], "early");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["id"], "late");
    EXPECT_EQ(outbox.PendingCount(), 0U);
    // Writing an event clears it from the pending count but not from Events(), which still lists
    // both.
    ASSERT_EQ(outbox.Events().size(), 2U);
}

TEST_F(EventOutboxTest, AppendsToAnEarlierFileAndClosesItsTornLastLine) {
    {
        std::ofstream earlier(dir.Path() / "analytics.jsonl", std::ios::binary);
        // The second line breaks off without a newline, as after a crash. Open has to end it
        // first, or the next event would be glued to the fragment and be unreadable too.
        earlier << R"({"time":1,"kind":"design","id":"old","value":null})" << '\n' << R"({"time":2,"ki)";
    }
    ASSERT_TRUE(outbox.Open(dir.Path()));
    outbox.Record("design", "new", 3.0);

    const auto lines = ReadLines(dir.Path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["id"], "old");
    EXPECT_TRUE(nlohmann::json::parse(lines[1], nullptr, false).is_discarded());  // the crash's leftover
    EXPECT_EQ(nlohmann::json::parse(lines[2])["id"], "new");
}

TEST_F(EventOutboxTest, KeepsEventsWhenTheFolderCannotBeMade) {
    // A regular file stands where a parent folder is needed, so creating "sub" beneath it must
    // fail.
    const auto blocker = dir.Path() / "file";
    std::ofstream(blocker) << "not a folder";
    platform::LogCapture log;
    EXPECT_FALSE(outbox.Open(blocker / "sub"));
    EXPECT_EQ(log.ErrorCount(), 1);
    outbox.Record("design", "kept", std::nullopt);
    EXPECT_EQ(outbox.PendingCount(), 1U);

    ASSERT_TRUE(outbox.Open(dir.Path()));
    EXPECT_EQ(ReadLines(dir.Path() / "analytics.jsonl").size(), 1U);
}

TEST_F(EventOutboxTest, WritesTextThatIsNotUtf8WithoutFailing) {
    ASSERT_TRUE(outbox.Open(dir.Path()));
    // The byte FF never occurs in valid UTF-8, and the JSON library's default dump throws on such
    // text, so the outbox has to handle it when writing.
    outbox.Record("design", "Stage\xFF:0", std::nullopt);
    const auto lines = ReadLines(dir.Path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_FALSE(nlohmann::json::parse(lines[0], nullptr, false).is_discarded());
}

}  // namespace
