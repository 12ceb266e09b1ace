// CSVReader - turns comma-separated text into rows of text cells.
//
// A row is the cells of one line in column order; rows may differ in length
// and header rows are ordinary rows (consumers skip them). Lines end at CR, LF
// or CR LF; a final terminator adds no row; empty text gives no rows. Two
// readers: LoadCSV splits at every comma (the weapon lottery shipped with the
// resources), LoadCSVRevice splits only at commas outside double-quoted
// sections and keeps the quote characters in the cells (sheets downloaded by
// the debug tools, whose loaders strip the quotes themselves). Neither fails on
// any text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tessel::Common {

using CSVRow = std::vector<std::string>;
using CSVRows = std::vector<CSVRow>;

class CSVReader {
public:
    [[nodiscard]] static CSVRows LoadCSV(std::string_view rawCSV);
    [[nodiscard]] static CSVRows LoadCSVRevice(std::string_view rawCSV);

    // The lines of a text with the reading rules above (no terminators).
    [[nodiscard]] static std::vector<std::string_view> SplitLines(std::string_view text);
    // One line split at every comma.
    [[nodiscard]] static CSVRow SplitPlain(std::string_view line);
    // One line split at the commas followed by an even number of quote characters.
    [[nodiscard]] static CSVRow SplitQuoteAware(std::string_view line);
};

}  // namespace Tessel::Common
