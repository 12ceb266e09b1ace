// RecordCells - the cells of one master record with typed, checked access.
//
// Used by the importers: each accessor names the cell in the error it throws
// (MasterDataError with sheet, row and cell). "Int"/"Float" cells must hold a
// number; "Number" cells count as 0 when empty. The overloads with a Range
// also refuse a value outside it (MasterDataRanges).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/loaders/MasterDataError.h"
#include "data/loaders/MasterDataRanges.h"

namespace kro::Common {

class RecordCells {
public:
    // Splits line at every comma; index is the record's position among the importer's lines.
    RecordCells(std::string_view line, const SheetSource& source, std::size_t index);
    // The cells of a row split elsewhere (the quote-aware tables).
    RecordCells(std::vector<std::string> cells, const SheetSource& source, std::size_t index);

    // Fails unless the record has at least count cells.
    void Require(std::size_t count) const;
    [[nodiscard]] std::size_t Size() const noexcept { return cells.size(); }
    [[nodiscard]] int Row() const noexcept { return row; }

    [[nodiscard]] const std::string& Text(std::size_t cell) const;
    [[nodiscard]] int Int(std::size_t cell, std::string_view field) const;
    [[nodiscard]] float Float(std::size_t cell, std::string_view field) const;
    [[nodiscard]] int NumberInt(std::size_t cell, std::string_view field) const;
    [[nodiscard]] float Number(std::size_t cell, std::string_view field) const;
    [[nodiscard]] int Int(std::size_t cell, std::string_view field, Range<int> range) const;
    [[nodiscard]] float Float(std::size_t cell, std::string_view field, Range<float> range) const;
    [[nodiscard]] int NumberInt(std::size_t cell, std::string_view field, Range<int> range) const;
    [[nodiscard]] float Number(std::size_t cell, std::string_view field, Range<float> range) const;

    [[noreturn]] void Fail(std::size_t cell, std::string_view field, const std::string& problem) const;
    [[noreturn]] void FailRecord(const std::string& problem) const;

private:
    std::vector<std::string> cells;
    std::string sheet;
    int row;
};

}  // namespace kro::Common
