// CSVWriter - writes rows of cells as comma-separated lines to a file.
//
// The caller names the file without extension; ".csv" is appended. Cells are
// joined with commas and neither quoted nor escaped, so a cell holding a comma
// reads back as two. SaveCSV appends 7-bit ASCII (every other character
// becomes "?"); SaveCSVUTF8 overwrites the file with UTF-8 after a byte-order
// mark. Both return true; a file that cannot be written throws
// std::runtime_error naming it. No part of the game calls them; they serve
// tools that export tables.
#pragma once

#include <filesystem>

#include "data/csv/CSVReader.h"

namespace Tessel::Common {

class CSVWriter {
public:
    static bool SaveCSV(const CSVRows& textArray, const std::filesystem::path& fileName);
    static bool SaveCSVUTF8(const CSVRows& textArray, const std::filesystem::path& fileName);
};

}  // namespace Tessel::Common
