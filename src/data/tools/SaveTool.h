// SaveTool - the save document commands of the `kro save` tool: show,
// export, import, check and reset the "GameSave" document of the preferences
// store in the current data directory.
//
// Each command writes its report to `out`, problems to `err`, and returns
// the process exit code: 0 on success, 1 when the document is missing (export),
// invalid (show, check), a file cannot be imported, or the store fails. An
// import is validated first: an invalid file changes nothing. Run them while
// the game is not running: a running game keeps its own copy and writes it
// back at its next save point.
#pragma once

#include <filesystem>
#include <ostream>

namespace kro::Common {

class SaveTool {
public:
    static int Show(std::ostream& out, std::ostream& err);    // the document, indented
    static int Export(std::ostream& out, std::ostream& err);  // the stored text as it is
    static int Import(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
    static int Check(std::ostream& out, std::ostream& err);
    static int Reset(std::ostream& out, std::ostream& err);  // a fresh default record
};

}  // namespace kro::Common
