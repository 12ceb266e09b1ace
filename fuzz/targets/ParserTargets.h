// ParserTargets - the fuzz entry points, one per parser of outside input (see
// FuzzTargets.h for the contract they share).
#pragma once

#include "fuzz/targets/FuzzTargets.h"

namespace kro::fuzz {

// Each takes the input and ignores the sheet, but for FuzzMasterSheet.
// Both CSV readers and the cell parsers.
void FuzzCsvReader(Input input, std::string_view sheet);
// The stored save, as the game and the save tool read it.
void FuzzSaveDocument(Input input, std::string_view sheet);
// A spline description, as `kro spline` reads and sweeps it.
void FuzzSplineDocument(Input input, std::string_view sheet);
// The text form of the backpack picture.
void FuzzBase64(Input input, std::string_view sheet);
// The picture's bytes, as the result panel decodes them.
void FuzzPngPicture(Input input, std::string_view sheet);
// That master sheet (its file name) replaced by the input, the others as shipped, imported as the game does.
void FuzzMasterSheet(Input input, std::string_view sheet);

}  // namespace kro::fuzz
