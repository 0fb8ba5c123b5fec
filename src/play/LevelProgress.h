#pragma once

#include <string>
#include <string_view>

// Which levels are solved, as the preferences hold it. A list is named by its suffix; the built-in one has none.
namespace pinvale {

inline constexpr int builtInLevelCount = 300;
inline constexpr int seasonalLevelCount = 20;
inline constexpr std::string_view halloweenSuffix = "h";
inline constexpr std::string_view christmasSuffix = "c";

/// "3h" for the fourth Halloween level.
std::string levelStateKey(int index, std::string_view suffix = {});

bool isLevelSolved(int index, std::string_view suffix = {});
void setLevelSolved(int index, std::string_view suffix = {}, bool solved = true);

/// Among `count` levels from `first` on.
int countSolvedLevels(int first, int count, std::string_view suffix = {});

/// Gives the first levels of the built-in and the Halloween list their start value, once.
void seedLevelStates();
/// After this the built-in list is never seeded again.
void noteProgressMade();

/// Whether the present of a Christmas level has not been shown yet.
bool isPresentWrapped(int index);
void unwrapPresent(int index);

} // namespace pinvale
