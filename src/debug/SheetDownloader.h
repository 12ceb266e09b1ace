// SheetDownloader - fetches one sheet of the master-data spreadsheet as
// comma-separated text and reads it into rows.
//
// Address: the sheet endpoint setting, the document identifier, the path
// and query "/gviz/tq?tqx=out:csv&sheet=" and the sheet name; identifier and
// sheet name are percent-encoded, so neither can change the path or add to
// the query. The request is one blocking GET with the timeout and size cap
// of DebugSettings (https only, unless the settings allow plain http for a
// local server; see platform::WebClient). The
// answer must be text (valid UTF-8 without NUL bytes); it is read with the
// quote-aware reader, which keeps the quote characters in the cells. A
// failure says why in `error`, naming the sheet.
#pragma once

#include <string>
#include <string_view>

#include "data/csv/CSVReader.h"

namespace kro::GameDebug {

struct SheetDownload {
    std::string error;  // empty on success
    Tessel::Common::CSVRows rows;

    [[nodiscard]] bool Ok() const noexcept { return error.empty(); }
};

class SheetDownloader {
public:
    static constexpr std::string_view SheetQuery = "/gviz/tq?tqx=out:csv&sheet=";

    [[nodiscard]] static std::string SheetAddress(std::string_view endpoint, std::string_view spreadSheetID,
                                                  std::string_view sheetName);
    [[nodiscard]] static SheetDownload Download(std::string_view spreadSheetID, std::string_view sheetName);
    // Valid UTF-8 without NUL bytes.
    [[nodiscard]] static bool IsText(std::string_view body);
};

}  // namespace kro::GameDebug
