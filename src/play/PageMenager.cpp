/*
 * Shows a level list as pages of buttons, using three blocks that stand side by side for the
 * previous, current and next page. A swipe sends the block at one end round to the other and
 * refills it, while the arrows and switchPage refill all three in place. The selected page lives
 * in the preferences under the list's suffix, and levels, locks and dots are worked out from it.
 * onStart must come first, because it spreads the blocks and records the dots' resting places.
 * onFrame only runs the pulses of the lock and ticket objects.
 */
#include "play/PageMenager.h"

#include "platform/core/Random.h"
#include "platform/storage/Preferences.h"
#include "play/LevelProgress.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "shell/SoundMaker.h"

namespace pinvale {
namespace {

constexpr float idleDotAlpha = 0.5f;

void shiftByPages(const PageBlock& block, float pages) {
    block.root->setLocalPosition(block.root->localPosition() + Vec3(pages * screenSize.x, 0, 0));
}

std::optional<Picture> entryOf(const std::vector<Picture>& pictures, int index) {
    // The blocks beside the first and last page ask for levels outside the list, so negative and
    // too large indexes are normal here.
    if (index < 0 || index >= std::ssize(pictures)) return std::nullopt;
    return pictures[index];
}

} // namespace

void PageMenager::onStart() {
    seedLevelStates();
    shiftByPages(prevLevelBtnsBlock, -1);
    shiftByPages(nextLevelBtnsBlock, 1);
    // Resting places are kept because activateDots moves the dots, and dotsMiddle measures from
    // these.
    for (const Ref<Sprite>& dot : dots) dotsPos.push_back(dot->object()->localPosition());
    dotsCentar = dotsMiddle(std::ssize(dots));
    nextPageBtn->onClick.add([this] { RightPageClick(); });
    prevPageBtn->onClick.add([this] { LeftPageClick(); });
    switchPage(0);
}

int PageMenager::getNumOfPages() const {
    const int pageSize = getButtonsNumber();
    // Rounds up: 25 levels on pages of 12 give 36 / 12 = 3 pages.
    return pageSize == 0 ? 0 : (numOfLvls + pageSize - 1) / pageSize;
}

int PageMenager::selectedPage() const {
    const int stored = prefs().getInt("selectedPage" + levelMenager->returnSufix());
    // The stored page may lie outside a list, for example after a step past its end, so it is
    // clamped on reading. The inner max keeps the range valid when there are no pages.
    return std::clamp(stored, 0, std::max(getNumOfPages() - 1, 0));
}

void PageMenager::setSelectedPage(int page) {
    prefs().setInt("selectedPage" + levelMenager->returnSufix(), page);
}

void PageMenager::switchPage(int /*dir*/) {
    const int page = selectedPage();
    setLevelButtons(prevLevelBtnsBlock, page - 1);
    setLevelButtons(currlevelBtnsBlock, page);
    setLevelButtons(nextLevelBtnsBlock, page + 1);
    titleText->text = halloween ? "Halloween" : christmas ? "Christmas" : levelMenager->onlyCode ? "Best of" : "Levels";
    progressBar->setActive(isNormalList());
    if (levelMenager->onlyCode) activateDots(0);

    activeDot = 0;
    // The dot is not a plain function of the page, so the steps from page 0 are replayed.
    for (int passed = 0; passed < page; ++passed) stepDotForward(passed);
    showPosition();
}

void PageMenager::RightPage() {
    const int page = selectedPage();
    setSelectedPage(page + 1);
    // From one page left of the current block to two pages right of it, which is next to the new
    // current page.
    shiftByPages(prevLevelBtnsBlock, 3);
    setLevelButtons(prevLevelBtnsBlock, page + 2);
    // After both swaps the old current block is previous, the old next one is current, and the
    // refilled one is next.
    std::swap(prevLevelBtnsBlock, currlevelBtnsBlock);
    std::swap(currlevelBtnsBlock, nextLevelBtnsBlock);
    stepDotForward(page);
    showPosition();
}

void PageMenager::LeftPage() {
    const int page = selectedPage();
    setSelectedPage(page - 1);
    shiftByPages(nextLevelBtnsBlock, -3);
    setLevelButtons(nextLevelBtnsBlock, page - 2);
    std::swap(nextLevelBtnsBlock, currlevelBtnsBlock);
    std::swap(currlevelBtnsBlock, prevLevelBtnsBlock);
    // Mirrors stepDotForward by keeping the first dot for the first page. With 5 dots and 8 pages,
    // going back from the last page shows dots 3, 2, 1, 1, 1, 1 and 0, so a middle page's dot
    // depends on the direction.
    if (activeDot > 1 || page == 1) --activeDot;
    showPosition();
}

void PageMenager::RightPageClick() {
    setSelectedPage(selectedPage() + 1);
    switchPage(0);
}

void PageMenager::LeftPageClick() {
    setSelectedPage(selectedPage() - 1);
    switchPage(0);
}

void PageMenager::setLevelButtons(const PageBlock& block, int page) {
    const bool open = isPageOpen(page);
    int level = page * getButtonsNumber();
    for (const LevelButton& button : block.levelBtns) setLevelButton(button, level++, open);

    const bool last = page + 1 == getNumOfPages();
    block.lockedNote->setActive(!open);
    block.normalListControls->setActive(open && isNormalList());
    block.normalEndNote->setActive(last && isNormalList());
    block.halloweenEndNote->setActive(last && halloween);
    block.christmasEndNote->setActive(last && christmas);
}

void PageMenager::setLevelButton(const LevelButton& tile, int level, bool pageOpen) {
    const bool solved = isLevelSolved(level, levelMenager->returnSufix());
    // A solved level stays playable even when its page is closed.
    const bool unlocked = pageOpen || solved;

    tile.button->setActive(level >= 0 && level < numOfLvls);
    tile.button->object()->name = fmt::format("level{}", level + 1);
    // Replaces the handler, as the same button serves other levels after each refill. It keeps the
    // lock state of this moment, so a newly opened page needs a refill.
    tile.button->onClick.set([this, level, unlocked] {
        if (unlocked) return LevelClick(level);
        SoundMaker::instance->playLevelBlockSound();
        shakeTheLock();
    });

    tile.face->color = solved ? solvedColor : unlocked ? unsolvedColor : lockedColor;
    tile.lock->setActive(!unlocked);
    tile.number->setActive(unlocked);
    tile.number->text = std::to_string(level + 1);
    tile.number->color = solved ? greenTextColor : untinted;
    tile.mark->color = solved ? greenMarkColor : transparent;
    // Drawn anew on each refill, and even for unsolved levels, where it is transparent. The list
    // of stripes must not be empty.
    tile.mark->picture = stripes[rng().range(0, static_cast<int>(stripes.size()))];

    const auto picture = pictureOf(level);
    tile.picture->setEnabled(picture.has_value());
    tile.picture->picture = picture.value_or(Picture());
}

std::optional<Picture> PageMenager::pictureOf(int level) const {
    std::optional<Picture> picture;
    if (halloween) picture = entryOf(halloweenSprites, level);
    if (christmas) picture = entryOf(isPresentWrapped(level) ? presentSprites : christmasSprites, level);
    // A seasonal list that is too short falls back to the ordinary picture, but a code-only list
    // goes without one.
    return picture || levelMenager->onlyCode ? picture : entryOf(levelSprites, level);
}

bool PageMenager::isPageOpen(int page) const {
    const int pageSize = getButtonsNumber();
    // The half is rounded down: pages of 9 need 4 solved levels on the page before.
    return page == 0 || countSolvedLevels((page - 1) * pageSize, pageSize, levelMenager->returnSufix()) >= pageSize / 2;
}

bool PageMenager::isNormalList() const {
    return !halloween && !christmas && !levelMenager->onlyCode;
}

void PageMenager::showPosition() {
    setPrevNextButtons(selectedPage());
    setDots();
}

void PageMenager::setPrevNextButtons(int currPage) {
    const bool arrows = levelMenager->onlyCode;
    const bool morePages = currPage + 1 < getNumOfPages();
    prevPageBtn->setActive(arrows && currPage > 0);
    nextPageBtn->setActive(arrows && morePages);
    nextPageText->setActive(currPage == 0 && morePages);
}

/// With more pages than dots, the last dot is kept for the last page.
void PageMenager::stepDotForward(int fromPage) {
    // With 5 dots and 8 pages, pages 0 to 3 move the dot from 0 to 3, it waits there through page
    // 6, and page 7 takes dot 4.
    if (activeDot < std::ssize(dots) - 2 || getNumOfPages() == fromPage + 2) ++activeDot;
}

void PageMenager::setDots() {
    for (int i = 0; i < std::ssize(dots); ++i) dots[i]->color = untinted.withAlpha(i == activeDot ? 1 : idleDotAlpha);
}

void PageMenager::activateDots(int pagesNum) {
    for (int i = 0; i < std::ssize(dots); ++i) {
        dots[i]->setActive(i < pagesNum);
        // Measured from the resting places, so repeated calls do not add up. With dots at 0, 10,
        // 20, 30 and 40, three pages have their middle at 10 and move by 20 - 10, to 10, 20 and
        // 30.
        if (i < pagesNum) dots[i]->object()->setLocalPosition(dotsPos[i] + Vec2(dotsCentar - dotsMiddle(pagesNum), 0));
    }
}

float PageMenager::dotsMiddle(int count) const {
    // The cap allows more pages than dots. The count must be at least 1, which holds in
    // activateDots because it asks only while placing a visible dot.
    const int last = std::min<int>(count, std::ssize(dotsPos)) - 1;
    return (dotsPos.front().x + dotsPos[last].x) / 2;
}

void PageMenager::LevelClick(int num) {
    Mov2->loadListLevel(num);
}

void PageMenager::BackToHome() {
    StartPanel->show();
    Mov2->GamePanel->hide();
    Mov2->closeLevelPanel();
    levelMenager->leaveSeason();
}

void PageMenager::onFrame() {
    pulse(shake, lockObjects, maxLockScale);
    pulse(shakeTickets, ticketObjects, maxTicketScale);
}

void PageMenager::pulse(Pulse& state, const Refs<Object>& objects, float maxScale) const {
    if (state == Pulse::Idle || objects.empty()) return;
    // The state's value of 1 or -1 gives the direction. Starting from the present scale lets a new
    // shake during shrinking grow on without a jump.
    const float scale = std::max(objects.front()->localScale().x + shakeSpeed * static_cast<float>(state), 1.0f);
    for (const Ref<Object>& object : objects) object->setLocalScale(Vec2(scale));
    if (scale >= maxScale) state = Pulse::Shrinking;
    // The clamp above yields exactly 1, so this comparison ends the pulse.
    if (scale == 1) state = Pulse::Idle;
}

} // namespace pinvale
