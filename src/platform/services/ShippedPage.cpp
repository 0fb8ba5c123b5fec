/*
 * Turns a simple HTML page into a title and a list of plain paragraphs. One position moves forward
 * through the page: it passes the heading first, then one paragraph after another until no
 * complete one is left. A file that cannot be read gives an empty page, not an error.
 */
#include "platform/services/ShippedPage.h"

#include "platform/core/Paths.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

#include <array>
#include <utility>

namespace pinvale {
namespace {

/// What stands between `open` and the `close` that follows, or nothing; `from` moves past it.
std::optional<std::string_view> nextElement(std::string_view html, std::string_view open, std::string_view close,
                                            std::size_t& from) {
    // `from` stays where it was when either mark is missing, so a page without a heading still has
    // its paragraphs read from the start.
    const std::size_t start = html.find(open, from);
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t end = html.find(close, start + open.size());
    if (end == std::string_view::npos) return std::nullopt;
    from = end + close.size();
    return html.substr(start + open.size(), end - start - open.size());
}

/// Tags dropped, runs of white space made one space, and the entities that the pages use decoded.
std::string plainText(std::string_view markup) {
    std::string text;
    bool inTag = false;
    for (const char character : markup) {
        if (character == '<' || character == '>') {
            inTag = character == '<';
        } else if (!inTag) {
            const bool space = character == ' ' || character == '\n' || character == '\t' || character == '\r';
            if (!space) {
                // Blanks at the start are never added, and a blank after a blank is dropped even
                // when a tag stood between them: "a <b> b" becomes "a b".
                text += character;
            } else if (!text.empty() && text.back() != ' ') {
                text += ' ';
            }
        }
    }
    // Decoded only after the tags are gone, so that a "<" from "&lt;" is not taken for a tag.
    // "&amp;" must stay last: "&amp;lt;" then ends as the text "&lt;", where decoding it first
    // would give "<".
    constexpr std::array entities{std::pair{"&lt;", "<"},  std::pair{"&gt;", ">"},   std::pair{"&quot;", "\""},
                                  std::pair{"&#39;", "'"}, std::pair{"&nbsp;", " "}, std::pair{"&amp;", "&"}};
    for (const auto& [entity, character] : entities) text = replaceAll(text, entity, character);
    return trim(text);
}

} // namespace

ShippedPage ShippedPage::read(std::string_view fileName) {
    const auto html = readFile(assetPath("pages") / fileName);
    return html ? fromHtml(*html) : ShippedPage{};
}

ShippedPage ShippedPage::fromHtml(std::string_view html) {
    ShippedPage page;
    std::size_t at = 0;
    // Finding the heading moves `at` past it, so paragraphs that stand before the heading are not
    // collected.
    if (const auto heading = nextElement(html, "<h1>", "</h1>", at)) page.title = plainText(*heading);
    while (const auto paragraph = nextElement(html, "<p>", "</p>", at))
        page.paragraphs.push_back(plainText(*paragraph));
    return page;
}

} // namespace pinvale
