// clang-format off
#include "play/PageMenager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

// Defines the page control's methods with bodies that do nothing. The commands ignore their
// arguments and change no state, so their order doesn't matter. The queries hand back
// value-initialised results: 0 for numbers and false for yes-or-no questions.
auto PageMenager::getNumOfPages() const -> int { return {}; } // PENDING
// With page 0 selected out of 0 pages, PageSwiper::pullOf finds no neighbour on either side, so
// its result is 0 for each drag.
auto PageMenager::selectedPage() const -> int { return {}; } // PENDING
void PageMenager::setSelectedPage(int page) {} // PENDING
void PageMenager::switchPage(int dir) {} // PENDING
void PageMenager::RightPage() {} // PENDING
void PageMenager::LeftPage() {} // PENDING
void PageMenager::RightPageClick() {} // PENDING
void PageMenager::LeftPageClick() {} // PENDING
void PageMenager::activateDots(int pagesNum) {} // PENDING
void PageMenager::LevelClick(int num) {} // PENDING
void PageMenager::BackToHome() {} // PENDING
void PageMenager::onStart() {} // PENDING
void PageMenager::onFrame() {} // PENDING
void PageMenager::setLevelButtons(const PageBlock& block, int page, bool currentPage) {} // PENDING
void PageMenager::setLevelButton(const LevelButton& button, int level, bool pageOpen) {} // PENDING
// The optional is empty for any level, so a caller has to test it before it reads a picture.
auto PageMenager::pictureOf(int level) const -> std::optional<Picture> { return {}; } // PENDING
auto PageMenager::isPageOpen(int page) const -> bool { return {}; } // PENDING
auto PageMenager::isNormalList() const -> bool { return {}; } // PENDING
void PageMenager::setPrevNextButtons(int currPage) {} // PENDING
void PageMenager::stepDotForward(int fromPage) {} // PENDING
void PageMenager::setDots() {} // PENDING
auto PageMenager::dotsMiddle(int count) const -> float { return {}; } // PENDING
void PageMenager::pulse(Pulse& state, const Refs<Object>& objects, float maxScale) const {} // PENDING

} // namespace pinvale
