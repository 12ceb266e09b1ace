/*
 * Reads single cells of a record and turns parse failures into errors that name the place. The
 * calls build on each other: Text checks that the cell exists, NumberInt and Number parse it, Int
 * and Float first refuse an empty cell, and the Range overloads check the parsed value last. Fail
 * and FailRecord are the exits for errors.
 */
#include "data/loaders/RecordCells.h"

#include <sstream>

#include "data/csv/CSVReader.h"
#include "data/csv/Parse.h"

namespace kro::Common {

using Tessel::Common::FormatError;
using Tessel::Common::Parse;

RecordCells::RecordCells(std::string_view line, const SheetSource& source, std::size_t index)
    : RecordCells(Tessel::Common::CSVReader::SplitPlain(line), source, index) {}

// The row is the first row plus the index: a sheet starting at row 2 reports index 5 as row 7.
// Skipped lines must therefore still be counted in index.
RecordCells::RecordCells(std::vector<std::string> cells, const SheetSource& source, std::size_t index)
    : cells(std::move(cells)), sheet(source.sheet), row(source.firstRow + static_cast<int>(index)) {}

void RecordCells::Require(std::size_t count) const {
    if (cells.size() < count) {
        FailRecord("has " + std::to_string(cells.size()) + " cells, the layout needs " +
                   std::to_string(count));
    }
}

// Checks the index itself, so a cell beyond the required count fails with an error too. The
// reference is valid only while this record lives.
const std::string& RecordCells::Text(std::size_t cell) const {
    if (cell >= cells.size()) FailRecord("has no cell " + std::to_string(cell));
    return cells[cell];
}

// The empty test has to come first, since NumberInt would accept the cell as 0.
int RecordCells::Int(std::size_t cell, std::string_view field) const {
    if (Text(cell).empty()) Fail(cell, field, "is empty, an integer is needed");
    return NumberInt(cell, field);
}

float RecordCells::Float(std::size_t cell, std::string_view field) const {
    if (Text(cell).empty()) Fail(cell, field, "is empty, a number is needed");
    return Number(cell, field);
}

// Only FormatError is translated; the error Text throws for a missing cell passes through
// unchanged. No return follows the catch because Fail never returns.
int RecordCells::NumberInt(std::size_t cell, std::string_view field) const {
    try {
        return Parse::ParseInt(Text(cell));
    } catch (const FormatError& error) {
        Fail(cell, field, error.what());
    }
}

float RecordCells::Number(std::size_t cell, std::string_view field) const {
    try {
        return Parse::ParseFloat(Text(cell));
    } catch (const FormatError& error) {
        Fail(cell, field, error.what());
    }
}

namespace {

std::string RangeEnd(int value) {
    return std::to_string(value);
}

// std::to_string would write 0.01 as 0.010000.
std::string RangeEnd(float value) {
    std::ostringstream text;
    text << value;  // shortest plain form: "0.01", "3600"
    return text.str();
}

// Both ends belong to the range. A NaN fails both comparisons in Holds and is refused. The message
// quotes the text of the cell, so the designer sees what was typed.
template <class T>
T InRange(const RecordCells& cells, std::size_t cell, std::string_view field, T value, Range<T> range) {
    if (!range.Holds(value)) {
        cells.Fail(
            cell, field,
            "\"" + cells.Text(cell) + "\" is outside " + RangeEnd(range.low) + " to " + RangeEnd(range.high));
    }
    return value;
}

}  // namespace

int RecordCells::Int(std::size_t cell, std::string_view field, Range<int> range) const {
    return InRange(*this, cell, field, Int(cell, field), range);
}

float RecordCells::Float(std::size_t cell, std::string_view field, Range<float> range) const {
    return InRange(*this, cell, field, Float(cell, field), range);
}

// An empty cell reaches the check as 0, so it is refused when the range starts at 1.
int RecordCells::NumberInt(std::size_t cell, std::string_view field, Range<int> range) const {
    return InRange(*this, cell, field, NumberInt(cell, field), range);
}

float RecordCells::Number(std::size_t cell, std::string_view field, Range<float> range) const {
    return InRange(*this, cell, field, Number(cell, field), range);
}

void RecordCells::Fail(std::size_t cell, std::string_view field, const std::string& problem) const {
    const std::string where = sheet + " row " + std::to_string(row) + " cell " + std::to_string(cell) + " (" +
                              std::string(field) + ")";
    throw MasterDataError(sheet, row, static_cast<int>(cell), where + ": " + problem);
}

// Cell -1 marks an error of the whole record, such as too few cells.
void RecordCells::FailRecord(const std::string& problem) const {
    throw MasterDataError(sheet, row, -1, sheet + " row " + std::to_string(row) + ": " + problem);
}

}  // namespace kro::Common
