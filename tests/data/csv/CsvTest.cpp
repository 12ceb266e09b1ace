/*
 * Checks the CSV reader, the number parser and the CSV writer. A reader case gives one text and
 * two expected tables, one for the split that ignores quotes and one for the split that heeds
 * them. The parser tests compare texts with exact numbers and expect a FormatError for text that
 * is not wholly a number or does not fit the type. The writer tests write into a temporary
 * directory and compare the bytes of the file, since a written table need not read back the same.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "data/csv/CSVReader.h"
#include "data/csv/CSVWriter.h"
#include "data/csv/Parse.h"
#include "support/TempDir.h"

namespace {

using Tessel::Common::CSVReader;
using Tessel::Common::CSVRows;
using Tessel::Common::CSVWriter;
using Tessel::Common::FormatError;
using Tessel::Common::Parse;

// LoadCSV must give plain and LoadCSVRevice must give quoteAware. The two differ in just two
// cases, the quoted comma and the lone quote.
struct ReaderCase {
    const char* name;
    std::string text;
    CSVRows plain;
    CSVRows quoteAware;
};

// GoogleTest finds this overload through the type's namespace and prints the case name instead of
// raw bytes when a test fails.
void PrintTo(const ReaderCase& c, std::ostream* out) {
    *out << c.name;
}

class CSVReaderCases : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(CSVReaderCases, SplitsLinesAndCells) {
    const ReaderCase& c = GetParam();
    EXPECT_EQ(CSVReader::LoadCSV(c.text), c.plain);
    EXPECT_EQ(CSVReader::LoadCSVRevice(c.text), c.quoteAware);
}

// A terminator ends a row and does not start another, so a lone newline is one row with one empty
// cell, while empty text has no rows. The quote-aware results fit a count of quotes: a comma
// splits when an even number of quotes follows it on its line. In a,"b,c one quote follows the
// first comma, which stays in the cell, and none follows the second, which splits. The quotes
// themselves stay in the cells.
INSTANTIATE_TEST_SUITE_P(
    CSVReader, CSVReaderCases,
    ::testing::Values(
        ReaderCase{"CrLfLines", "a,b\r\nc\r\n", {{"a", "b"}, {"c"}}, {{"a", "b"}, {"c"}}},
        ReaderCase{"EmptyMiddleLine", "x\n\ny", {{"x"}, {""}, {"y"}}, {{"x"}, {""}, {"y"}}},
        ReaderCase{"EmptyText", "", {}, {}}, ReaderCase{"LoneTerminatorIsOneEmptyRow", "\n", {{""}}, {{""}}},
        ReaderCase{
            "BareCarriageReturns", "a\rb\r\rc", {{"a"}, {"b"}, {""}, {"c"}}, {{"a"}, {"b"}, {""}, {"c"}}},
        ReaderCase{"NoFinalTerminator", "1,2", {{"1", "2"}}, {{"1", "2"}}},
        ReaderCase{"EmptyCellsKept", ",,a,", {{"", "", "a", ""}}, {{"", "", "a", ""}}},
        ReaderCase{"CellsNotTrimmed", " a , b", {{" a ", " b"}}, {{" a ", " b"}}},
        ReaderCase{
            "QuotedCommaKeptWithQuotes", "1,\"2,3\",4", {{"1", "\"2", "3\"", "4"}}, {{"1", "\"2,3\"", "4"}}},
        ReaderCase{"LoneQuoteSplitsOnlyAfterIt", "a,\"b,c", {{"a", "\"b", "c"}}, {{"a,\"b", "c"}}},
        ReaderCase{"DoubledQuotesStayDoubled", "\"a\"\"b\",c", {{"\"a\"\"b\"", "c"}}, {{"\"a\"\"b\"", "c"}}},
        ReaderCase{"QuotedSectionEndsAtLine",
                   "\"a,\nb\",c",
                   {{"\"a", ""}, {"b\"", "c"}},
                   {{"\"a", ""}, {"b\"", "c"}}},
        ReaderCase{
            "RowsOfDifferentLength", "a\nb,c,d\n", {{"a"}, {"b", "c", "d"}}, {{"a"}, {"b", "c", "d"}}}),
    [](const ::testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

struct NumberCase {
    const char* text;
    double expected;
};

TEST(Parse, EmptyCellsAreZero) {
    // Only a truly empty cell is zero; a single blank is rejected, as a later test shows.
    EXPECT_EQ(Parse::ParseInt(""), 0);
    EXPECT_EQ(Parse::ParseFloat(""), 0.0F);
}

TEST(Parse, ReadsDecimalIntegers) {
    // 007 is read as decimal, not octal. The lowest int is written as a subtraction because
    // 2147483648 does not fit an int before the minus sign is applied.
    const std::pair<const char*, int> cases[] = {{"0", 0},
                                                 {"42", 42},
                                                 {"-7", -7},
                                                 {"+5", 5},
                                                 {" 12 ", 12},
                                                 {"007", 7},
                                                 {"2147483647", 2147483647},
                                                 {"-2147483648", -2147483647 - 1}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(Parse::ParseInt(text), expected) << text;
}

TEST(Parse, ReadsDecimalNumbersWithPointAndExponent) {
    // 1e-50 is too small for a float and becomes 0 without an error, unlike a number that is too
    // large.
    const NumberCase cases[] = {{"0.5", 0.5},      {"-1.25", -1.25}, {"3", 3},         {".5", 0.5},
                                {"2.", 2},         {"1e3", 1000},    {"2.5E-1", 0.25}, {" 4.75\t", 4.75},
                                {"+0.125", 0.125}, {"1e-50", 0}};
    for (const NumberCase& c : cases) {
        EXPECT_FLOAT_EQ(Parse::ParseFloat(c.text), static_cast<float>(c.expected)) << c.text;
    }
}

TEST(Parse, ANumberJustAboveTheMidpointOfTwoFloatsGetsTheNearerOne) {
    // 1 + 2^-24 + 1e-17: as a double it becomes the midpoint itself, which then rounds down to 1.
    EXPECT_EQ(Parse::ParseFloat("1.000000059604644785"), std::nextafter(1.0F, 2.0F));
    // This one lies just below the midpoint, so it goes down to 1.
    EXPECT_EQ(Parse::ParseFloat("1.000000059604644765"), 1.0F);
    EXPECT_EQ(Parse::ParseFloat("-1e-50"), -0.0F);
    // This text rounds to the largest float, while 3.5e38 lies beyond it and must raise an error
    // and not become infinity.
    EXPECT_EQ(Parse::ParseFloat("3.4028234e38"), std::numeric_limits<float>::max());
    EXPECT_THROW((void)Parse::ParseFloat("3.5e38"), FormatError);
}

TEST(Parse, RejectsTextThatIsNotANumber) {
    // 1.5 and 1e3 are numbers but not whole decimal integers as this parser wants them, and
    // 2147483648 is one above the largest int.
    for (const char* text :
         {"abc", "1.5", "1,000", "12a", " ", "-", "+", "0x10", "1e3", "2147483648", "--1"}) {
        EXPECT_THROW((void)Parse::ParseInt(text), FormatError) << text;
    }
    // Hexadecimal, inf and nan are refused here although strtof takes them.
    for (const char* text : {"abc", "1,5", "1.2.3", ".", "e5", "1e", "inf", "nan", "0x1p3", "1e39", " "}) {
        EXPECT_THROW((void)Parse::ParseFloat(text), FormatError) << text;
    }
}

// Binary mode keeps line ends and the byte order mark just as they are in the file.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

TEST(CSVWriter, SaveCSVAppendsAsciiLinesWithoutQuoting) {
    const kro::testing::TempDir dir;
    const auto base = dir.Path() / "table";
    // The base path has no extension; the writer adds .csv. A character outside ASCII gives one
    // question mark per UTF-16 unit, so the accented e gives one and the emoji, a surrogate pair,
    // gives two. The second call adds its line below the first two.
    EXPECT_TRUE(CSVWriter::SaveCSV({{"a", "b,c"}, {"caf\xC3\xA9"}}, base));
    EXPECT_TRUE(CSVWriter::SaveCSV({{"\xF0\x9F\x98\x80", ""}}, base));
    EXPECT_EQ(ReadFile(dir.Path() / "table.csv"), "a,b,c\ncaf?\n??,\n");
    // What the writer splits apart does not come back as one cell.
    EXPECT_EQ(CSVReader::LoadCSV(ReadFile(dir.Path() / "table.csv"))[0].size(), 3U);
}

TEST(CSVWriter, SaveCSVUTF8OverwritesWithByteOrderMark) {
    const kro::testing::TempDir dir;
    const auto base = dir.Path() / "table";
    EXPECT_TRUE(CSVWriter::SaveCSVUTF8({{"old"}}, base));
    EXPECT_TRUE(CSVWriter::SaveCSVUTF8({{"caf\xC3\xA9", "1"}}, base));
    // The second call replaced the file, so old is gone and the mark appears once. The mark is a
    // literal of its own because the c of caf would otherwise be read as another digit of the last
    // hex escape.
    EXPECT_EQ(ReadFile(dir.Path() / "table.csv"),
              "\xEF\xBB\xBF"
              "caf\xC3\xA9,1\n");
}

TEST(CSVWriter, UnwritableFileIsRaised) {
    const kro::testing::TempDir dir;
    // The directory named missing does not exist, and the writer does not create it.
    EXPECT_THROW(CSVWriter::SaveCSV({{"a"}}, dir.Path() / "missing" / "table"), std::runtime_error);
}

}  // namespace
