/*
 * Registers the subcommands and parses the command line, which also runs the chosen one, so a
 * command's exceptions surface from parse.
 */
#include <CLI/CLI.hpp>

#include "Commands.h"

int main(int argc, char** argv) try {
    CLI::App app("Tools for Pinvale's levels.", "pinvale-levels");
    app.require_subcommand(1);
    pinvale::levels::addDecodeCommand(app);
    pinvale::levels::addVerifyCommand(app);
    pinvale::levels::addSolveCommand(app);
    pinvale::levels::addSheetCommand(app);
    pinvale::levels::addGenerateCommand(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Must precede the general handler, as ParseError derives from std::exception. A request
        // for help arrives here too, and exits with 0.
        return app.exit(error);
    } catch (const std::exception& error) { // A damaged catalog's JSON errors are not runtime errors.
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
} catch (const std::exception& error) { // Setting up the options failed.
    std::cerr << "pinvale-levels: " << error.what() << '\n';
    return 1;
}
