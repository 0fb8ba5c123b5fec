#pragma once

#include "play/LevelList.h"

namespace CLI {
class App;
}

/// Each adds one subcommand. A command that fails throws std::runtime_error, which ends the program with status 1.
namespace pinvale::levels {

void addDecodeCommand(CLI::App& app);
void addVerifyCommand(CLI::App& app);
void addSolveCommand(CLI::App& app);
void addSheetCommand(CLI::App& app);
void addGenerateCommand(CLI::App& app);

/// The levels of the list that a command line names.
std::vector<ListedLevel> shippedList(const std::string& name);

} // namespace pinvale::levels
