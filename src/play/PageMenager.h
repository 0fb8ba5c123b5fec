#pragma once

#include "platform/Platform.h"

namespace pinvale {

class Mode2LevelMenager;
class Movement2;

struct LevelButton {
    Ref<Button> button;
    Ref<Sprite> face;
    Ref<Sprite> picture;
    Ref<Object> lock;
    Ref<Text> number;
    Ref<Sprite> mark; ///< Of a solved level.
};

/// The objects of one page. Three of them take turns to show the previous, the current and the next page.
struct PageBlock {
    Ref<Object> root;
    std::vector<LevelButton> levelBtns;
    Ref<Object> lockedNote;
    Ref<Object> normalListControls; ///< Shown on the open pages of the normal list.
    Ref<Object> normalEndNote;      ///< These three are shown on the last page of their list.
    Ref<Object> halloweenEndNote;
    Ref<Object> christmasEndNote;
};

/// The pages of level buttons. A page opens once half of the page before it is solved.
class PageMenager : public Manager {
public:
    static inline Ref<PageMenager> instance;

    // The active list, as its selector sets it
    int numOfLvls = 0;
    bool halloween = false;
    bool christmas = false;

    Ref<Movement2> Mov2;
    Ref<Mode2LevelMenager> levelMenager;
    Ref<Object> StartPanel;

    PageBlock prevLevelBtnsBlock;
    PageBlock currlevelBtnsBlock;
    PageBlock nextLevelBtnsBlock;
    Ref<Button> prevPageBtn; ///< The arrows take the place of the swipe in a code-only list.
    Ref<Button> nextPageBtn;
    Ref<Object> nextPageText; ///< A note on the first page.
    Refs<Sprite> dots;
    Ref<Object> progressBar; ///< Of the normal list.
    Ref<Text> titleText;

    Color solvedColor;
    Color unsolvedColor;
    Color lockedColor;
    Color greenTextColor;
    Color greenMarkColor;
    std::vector<Picture> stripes; ///< Marks, of which each button draws one.

    /// Button pictures by level index; each list may be short or empty. The content leaves all four empty: a tile
    /// shows its number alone, and a Christmas level shows its present on the level itself.
    std::vector<Picture> levelSprites;
    std::vector<Picture> halloweenSprites;
    std::vector<Picture> christmasSprites;
    std::vector<Picture> presentSprites;

    Refs<Object> lockObjects;
    /// Empty: a run over the built-in levels needs no ticket, so the pages show none and nothing asks them to pulse.
    Refs<Object> ticketObjects;
    float maxLockScale = 1;
    float maxTicketScale = 1;
    float shakeSpeed = 0; ///< Scale in one frame.

    int getButtonsNumber() const { return static_cast<int>(currlevelBtnsBlock.levelBtns.size()); }
    int getNumOfPages() const;

    /// The page shown of the active list, which is kept between runs.
    int selectedPage() const;
    void setSelectedPage(int page);

    /// Shows the selected page.
    void switchPage(int dir);
    /// These two refill the block that goes round to the other end; the swiper moves the panel.
    void RightPage();
    void LeftPage();
    /// These two refill the blocks where they stand.
    void RightPageClick();
    void LeftPageClick();

    void activateDots(int pagesNum);
    void LevelClick(int num);
    void BackToHome();
    void shakeTheLock() { shake = Pulse::Growing; }
    void shakeTheTickets() { shakeTickets = Pulse::Growing; }

    void onStart() override;
    void onFrame() override;

private:
    enum class Pulse { Shrinking = -1, Idle, Growing };

    void setLevelButtons(const PageBlock& block, int page);
    void setLevelButton(const LevelButton& tile, int level, bool pageOpen);
    std::optional<Picture> pictureOf(int level) const;
    bool isPageOpen(int page) const;
    bool isNormalList() const;
    void showPosition();
    void setPrevNextButtons(int currPage);
    void stepDotForward(int fromPage);
    void setDots();
    float dotsMiddle(int count) const;
    void pulse(Pulse& state, const Refs<Object>& objects, float maxScale) const;

    std::vector<Vec2> dotsPos;
    float dotsCentar = 0;
    int activeDot = 0;
    Pulse shake = Pulse::Idle;
    Pulse shakeTickets = Pulse::Idle;
};

} // namespace pinvale
