// kro save - show, export, import, check or reset the save document of the
// data directory (--data-dir, default $XDG_DATA_HOME/kro or
// ~/.local/share/kro). Exit code 0, or 1 when the document or the file is not
// valid or the store cannot be used. Use it while the game is not running.
#include <iostream>
#include <string>

#include "app/kro/Commands.h"
#include "app/kro/CommonOptions.h"
#include "data/tools/SaveTool.h"
#include "platform/storage/DataDirectory.h"

namespace kro::app {
namespace {

struct SaveOptions {
    std::string dataDir;
    std::string importFile;
    std::string action;
};

SaveOptions options;

void Attach(CLI::App& app) {
    CLI::App* save = app.add_subcommand("save", "Show, export, import, check or reset the save document");
    save->add_option("--data-dir", options.dataDir,
                     "Folder of the save store (default: the user data folder)")
        ->check(kNonEmptyFolder);
    save->require_subcommand(1);
    const auto action = [save](const char* name, const char* description) {
        CLI::App* command = save->add_subcommand(name, description);
        command->fallthrough();  // --data-dir may follow the action
        command->callback([name] { options.action = name; });
        return command;
    };
    action("show", "Print the stored document, indented");
    action("export", "Write the stored document to standard output as it is stored");
    action("import", "Replace the stored document by a file, after checking it")
        ->add_option("FILE", options.importFile, "The save document to import")
        ->required();
    action("check", "Tell whether the stored document is valid (exit code 1 if not)");
    action("reset", "Replace the stored document by a new record");
}

int Run() {
    if (!options.dataDir.empty()) platform::SetDataDirectory(options.dataDir);
    using Common::SaveTool;
    if (options.action == "show") return SaveTool::Show(std::cout, std::cerr);
    if (options.action == "export") return SaveTool::Export(std::cout, std::cerr);
    if (options.action == "import") return SaveTool::Import(options.importFile, std::cout, std::cerr);
    if (options.action == "check") return SaveTool::Check(std::cout, std::cerr);
    return SaveTool::Reset(std::cout, std::cerr);
}

const CommandRegistration registration{"save", Attach, Run};

}  // namespace
}  // namespace kro::app
