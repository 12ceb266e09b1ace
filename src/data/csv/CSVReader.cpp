/*
 * Turns CSV text into rows of cells in two steps: the text is cut into lines, then each line into
 * cells. One loader splits at every comma, the other leaves commas inside quotes alone. The lines
 * are views into the caller's text, while the cells are built from them one by one.
 */
#include "data/csv/CSVReader.h"

#include <algorithm>

namespace Tessel::Common {

std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        // Counts "\r\n" as one break, so it adds no blank line between rows. Two breaks in a row
        // still give an empty line, but a break at the very end adds none.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

CSVRow CSVReader::SplitPlain(std::string_view line) {
    CSVRow cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        // After the last comma the length is larger than the rest of the line, and substr stops at
        // its end. An empty line thus gives one empty cell.
        cells.emplace_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) return cells;
        start = comma + 1;
    }
}

CSVRow CSVReader::SplitQuoteAware(std::string_view line) {
    CSVRow cells;
    // A comma lies outside quotes exactly when an even number of quotes follows it on the line.
    auto quotesAfter = static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            // In 1,"a,b",2 the commas see 2, 1 and 0 quotes after them, so only the middle one
            // stays in its cell. The quotes themselves are kept.
            --quotesAfter;
        } else if (line[i] == ',' && quotesAfter % 2 == 0) {
            cells.emplace_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.emplace_back(line.substr(start));
    return cells;
}

CSVRows CSVReader::LoadCSV(std::string_view rawCSV) {
    CSVRows rows;
    for (const std::string_view line : SplitLines(rawCSV)) rows.push_back(SplitPlain(line));
    return rows;
}

CSVRows CSVReader::LoadCSVRevice(std::string_view rawCSV) {
    CSVRows rows;
    for (const std::string_view line : SplitLines(rawCSV)) rows.push_back(SplitQuoteAware(line));
    return rows;
}

}  // namespace Tessel::Common
