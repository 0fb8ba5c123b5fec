#pragma once

namespace CLI {
class App;
}

/// Each adds one subcommand. A command that fails throws std::runtime_error, which ends the program with status 1.
namespace pinvale::levels {

void addDecodeCommand(CLI::App& app);

} // namespace pinvale::levels
