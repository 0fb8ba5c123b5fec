#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pinvale {

/// A page that ships with the game, such as the terms of use, as plain text to show inside the game.
struct ShippedPage {
    std::string title;                   ///< Its first heading.
    std::vector<std::string> paragraphs; ///< Without markup, each on one line.

    /// Of a file in the folder of shipped pages. Empty when it cannot be read.
    static ShippedPage read(std::string_view fileName);
    /// Of a page written with headings and paragraphs only.
    static ShippedPage fromHtml(std::string_view html);
};

} // namespace pinvale
