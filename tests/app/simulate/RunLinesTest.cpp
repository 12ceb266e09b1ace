/*
 * Covers files that hold one run on each line: reading, writing and merging them. MergeRunFiles
 * orders lines by their run index, keeps their text as it stands and counts the repeated ones it
 * drops; one form returns the lines, the other hands them one by one to a callback. A missing file
 * or a line without a run index is answered with an exception.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/simulate/RunLines.h"
#include "support/TempDir.h"

namespace kro::simulate {
namespace {

class RunLinesTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = folder.Path() / name;
        std::ofstream(file) << text;
        return file;
    }
    testing::TempDir folder;
};

TEST_F(RunLinesTest, MergesShardsInRunOrderKeepingEveryByte) {
    // Member order and spacing are kept as written, so merged shards are the whole batch's bytes.
    const auto a = Write("a.jsonl", "{\"run\":2, \"seed\":3}\n{\"run\":0,\"seed\":1}\n");
    // Opens with a blank line, which must be skipped, and has its members in the other order.
    const auto b = Write("b.jsonl", "\n{\"seed\":2,\"run\":1}\n");
    const MergedRuns merged = MergeRunFiles({a, b});
    EXPECT_EQ(merged.lines, (std::vector<std::string>{"{\"run\":0,\"seed\":1}", "{\"seed\":2,\"run\":1}",
                                                      "{\"run\":2, \"seed\":3}"}));
    EXPECT_EQ(merged.duplicates, 0);
}

TEST_F(RunLinesTest, ShardsInRunOrderInterleaveWithTheFirstFileWinningATie) {
    const auto a = Write("a.jsonl", "{\"run\":0}\n{\"run\":3}\n{\"run\":4,\"from\":\"a\"}\n");
    const auto b = Write("b.jsonl", "{\"run\":1}\n{\"run\":4,\"from\":\"b\"}\n{\"run\":5}\n");
    // Not in run order itself, so its lines still have to be sorted in among the others.
    const auto joined = Write("joined.jsonl", "{\"run\":6}\n{\"run\":2}\n");  // two shards joined with cat
    std::vector<std::string> lines;
    const int duplicates =
        MergeRunFiles({a, b, joined}, [&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(lines, (std::vector<std::string>{"{\"run\":0}", "{\"run\":1}", "{\"run\":2}", "{\"run\":3}",
                                               "{\"run\":4,\"from\":\"a\"}", "{\"run\":5}", "{\"run\":6}"}));
    // Run 4 is in both a and b; a was given first, so its line stays and the one from b is
    // dropped.
    EXPECT_EQ(duplicates, 1);
}

TEST_F(RunLinesTest, AShardGivenTwiceKeepsOneCopyAndSaysSo) {
    const auto a = Write("a.jsonl", "{\"run\":0,\"seed\":1}\n{\"run\":1,\"seed\":2}\n");
    const MergedRuns merged = MergeRunFiles({a, a});
    EXPECT_EQ(merged.lines.size(), 2U);
    // Each of the two runs is met a second time, so this counts lines and not files.
    EXPECT_EQ(merged.duplicates, 2);
}

TEST_F(RunLinesTest, ALineThatIsNotARunNamesItsFileAndLine) {
    const auto bad = Write("bad.jsonl", "{\"run\":0}\n{\"seed\":4}\n");
    try {
        (void)MergeRunFiles({bad});
        FAIL() << "a line without a run index was merged";
    } catch (const std::runtime_error& error) {
        // The second line is the one without a run index, and lines are numbered from 1.
        EXPECT_NE(std::string(error.what()).find("bad.jsonl:2"), std::string::npos) << error.what();
    }
    EXPECT_THROW((void)ReadLines(folder.Path() / "missing.jsonl"), std::runtime_error);
}

TEST_F(RunLinesTest, WrittenLinesReadBackTheSame) {
    const std::vector<std::string> lines{"{\"run\":0}", "{\"run\":1}"};
    WriteLines(folder.Path() / "out.jsonl", lines);
    EXPECT_EQ(ReadLines(folder.Path() / "out.jsonl"), lines);
}

}  // namespace
}  // namespace kro::simulate
