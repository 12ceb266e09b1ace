// Registration of kro's subcommands. Each subcommand lives in its own file and
// registers itself with a static CommandRegistration object:
//   static kro::app::CommandRegistration save{"save", attachFn, runFn};
// attach adds the CLI11 subcommand and its options; run executes it after
// parsing and returns the process exit code.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

namespace kro::app {

struct Command {
    std::string name;
    std::function<void(CLI::App&)> attach;
    std::function<int()> run;
};

inline std::vector<Command>& CommandRegistry() {
    static std::vector<Command> commands;
    return commands;
}

struct CommandRegistration {
    CommandRegistration(std::string name, std::function<void(CLI::App&)> attach, std::function<int()> run) {
        CommandRegistry().push_back(Command{std::move(name), std::move(attach), std::move(run)});
    }
};

}  // namespace kro::app
