// MasterDataError - a master sheet that cannot be imported.
//
// How a failed import is reported: every importer either returns complete new
// records or throws this error; it never changes the records it was given, so
// nothing is half applied. The message names the sheet, the row (as the sheet
// counts it) and the cell (0-based, as the record layouts count cells), e.g.
// `items.csv row 7 cell 3 (price): "12a" is not an integer`. Callers catch it
// at their boundary: content start-up reports it and stops, the debug tools
// keep the built-in table.
#pragma once

#include <stdexcept>
#include <string>

namespace kro::Common {

class MasterDataError : public std::runtime_error {
public:
    MasterDataError(std::string sheet, int row, int cell, const std::string& message)
        : std::runtime_error(message), sheet(std::move(sheet)), row(row), cell(cell) {}

    std::string sheet;
    int row;   // row number in the sheet
    int cell;  // -1 when the whole record is at fault
};

// Where the records handed to an importer come from, for its messages: the
// sheet's name and the row number of the first record.
struct SheetSource {
    std::string sheet;
    int firstRow = 1;
};

}  // namespace kro::Common
