/*
 * Draws a run of levels from a shipped list into one PNG, sixteen to a row, each with its hint in
 * gold. The subcommand hands its options to drawSheet, which loads the levels in turn on a single
 * Bench. The hint goes on at full screen size, before the picture is cropped, reduced and copied
 * into its cell.
 */
#include <CLI/CLI.hpp>

#include "Bench.h"
#include "Commands.h"
#include "play/HintCode.h"

namespace pinvale::levels {
namespace {

constexpr int columns = 16; ///< A row is a page.
constexpr Pixels reduction{4};

// What is kept of the screen
constexpr Pixels fieldCorner{46, 100};
constexpr Pixels fieldSize{448, 760};

struct Options {
    std::string list;
    std::string file;
    std::size_t from = 1;
    std::size_t count = 1000;
};

void drawHint(Bitmap& picture, std::string_view hintCode) {
    constexpr Rgba gold{255, 205, 90, 255};
    for (const auto& [from, to] : hintcode::legsFromExit(hintCode)) {
        // The step shrinks as the leg grows, so dots lie about 0.01 units apart: a leg of 1 unit
        // takes about a hundred. The added 0.01 avoids a division by zero; a leg of no length gets
        // one dot.
        for (float share = 0; share < 1; share += 0.01f / (glm::distance(from, to) + 0.01f)) {
            // Stopping at size minus 2 leaves room for the second dot, one pixel right and down.
            const Pixels pixel =
                glm::clamp(Pixels(drive::Driver::onScreen(blend(from, to, share))), Pixels(0), picture.size() - 2);
            picture.at(pixel.x, pixel.y) = picture.at(pixel.x + 1, pixel.y + 1) = gold;
        }
    }
}

void drawSheet(const Options& options) {
    const std::vector<ListedLevel> levels = shippedList(options.list);
    // Numbers start at 1, so an empty list fails here too, and the subtraction below can't wrap.
    // From 33 in a list of 40, 8 are left.
    if (options.from > levels.size()) throw std::runtime_error("the list is not that long");
    const int count = static_cast<int>(std::min(options.count, levels.size() - options.from + 1));

    Bench bench;
    const Pixels cell = fieldSize / reduction;
    // Rows round up: 20 levels take (20 + 15) / 16 = 2.
    Bitmap sheet(cell * Pixels(std::min(count, columns), (count + columns - 1) / columns));
    for (int index = 0; index < count; ++index) {
        const ListedLevel& level = levels[options.from - 1 + index];
        drive::loadCode(level.code);
        bench.driver().frames(2);
        Bitmap picture = bench.driver().picture();
        drawHint(picture, level.hintCode);

        const Bitmap small = picture.part(fieldCorner, fieldSize).reduced(reduction);
        const Pixels corner = cell * Pixels(index % columns, index / columns);
        for (int y = 0; y < cell.y; ++y)
            std::copy_n(small.data() + static_cast<std::size_t>(y) * cell.x, cell.x, &sheet.at(corner.x, corner.y + y));
    }
    sheet.savePng(options.file);
}

} // namespace

void addSheetCommand(CLI::App& app) {
    // Shared with the callback, which runs after this function has returned.
    const auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("sheet", "Draw the levels of a list, with their hints, a page to a row");
    command->add_option("LIST", options->list, "A file name in assets/levels, without .json")->required();
    command->add_option("FILE", options->file, "The PNG to write")->required();
    command->add_option("--from", options->from, "The first level's number")->check(CLI::PositiveNumber);
    command->add_option("--count", options->count, "How many levels at most")->check(CLI::PositiveNumber);
    command->callback([options] { drawSheet(*options); });
}

} // namespace pinvale::levels
