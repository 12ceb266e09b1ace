// kro - the game's command-line program: play, headless runs and tools.
// Subcommands register themselves through Commands.h, one file each.
#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "app/kro/Commands.h"

namespace {

// Whatever a command lets escape (bad master data at start-up, a store that fails, no memory) ends
// the program with one line and exit code 1, never in terminate.
int RunReportingFailures(const kro::app::Command& command) {
    try {
        return command.run();
    } catch (const std::exception& error) {
        std::cerr << "kro " << command.name << ": " << error.what() << '\n';
    } catch (...) {
        std::cerr << "kro " << command.name << ": stopped by an unknown error\n";
    }
    return 1;
}

int Main(int argc, char** argv) {
    CLI::App app{"kro - a top-down action game with a backpack between floors"};
    app.set_version_flag("--version", std::string("kro ") + KRO_VERSION);
    app.require_subcommand(0, 1);
    for (const auto& command : kro::app::CommandRegistry()) command.attach(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    if (app.get_subcommands().empty()) {
        std::cout << app.help();
        return 0;
    }
    for (const auto& command : kro::app::CommandRegistry()) {
        if (app.got_subcommand(command.name)) return RunReportingFailures(command);
    }
    return 0;
}

}  // namespace

// Whatever escapes the parser or a command's set-up still ends in one line and an exit code, never in
// terminate.
int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "kro: " << error.what() << std::endl;
    } catch (...) {
        std::cerr << "kro: an unknown error ended the program" << std::endl;
    }
    return 1;
}
