/*
 * Builds the screen on which a level is chosen and hands its parts to the classes that run it.
 * buildLevelPages makes the screen with its two skies, then the progress bar, three page blocks
 * inside a drag area, and the dots and arrows. PageMenager receives the blocks, controls and
 * colours, Movement2 the panel and the progress display, and PageSwiper the drags. PageMenager's
 * levelMenager must be set beforehand, because both the sky and the swiper use it.
 */
#include "content/kit/Ui.h"
#include "content/play/PlayContent.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "play/PageMenager.h"
#include "play/PageSwiper.h"

namespace pinvale::content {
namespace {

constexpr int columns = 4;
constexpr int levelsOnPage = 16;
constexpr int pageDots = 6;
constexpr float gridWidth = 444;
constexpr float tileHeight = 102;
// A whole-number division, so levelsOnPage must stay a multiple of columns or the last row is not
// counted; 16 / 4 gives 4 rows.
constexpr int rows = levelsOnPage / columns;
// Four rows have only three gaps between them, hence the one taken off. A gap of 10 would give 4 *
// 112 - 10 = 438.
constexpr float gridHeight = rows * (tileHeight + theme::gap) - theme::gap;

// Heights on the screen
constexpr float progressCaptionY = 816;
constexpr float progressBarY = 776;
constexpr float swipeAreaY = 390;
constexpr float gridY = 500;
constexpr float noteY = 232;
constexpr float dotsY = 172;
constexpr float listControlsY = 84;

LevelButton addLevelButton(const Ui& grid) {
    const auto button = grid.font(theme::titleFont).tile("level", "1");
    // The parts below are placed from the button's own middle, so the picture and the lock share
    // one spot and the mark sits off towards a corner.
    const Ui face = Ui::inside(button);
    return {.button = button,
            .face = button->face,
            .picture = face.at(0, 0).image("picture", Picture(), Vec2(72)),
            .lock = face.at(0, 0).tint(theme::dim).icon("lock", "lock")->object(),
            .number = button->label,
            .mark = face.at(32, 30).width(20).icon("check", "mark")};
}

Ref<Object> addNote(const Ui& block, Ui::Name name, Ui::Icon icon, Ui::Words words, Color color) {
    // Blocks live inside the swipe area, so a screen height has the area's own taken off: 232 -
    // 390 = -158. The note's root is returned so that icon and words can be shown or hidden
    // together.
    const Ui note = block.at(0, noteY - swipeAreaY).spacing(theme::smallGap).row(name);
    note.tint(color).width(22).icon(icon);
    note.tint(color).caption(words);
    return note.root();
}

PageBlock addPageBlock(Ref<Object> panel, PageMenager& pages) {
    const Ui block(panel->addChild("page"));
    const Ui sheet = block.at(0, gridY - swipeAreaY).size(gridWidth, gridHeight).column("sheet");
    sheet.root()->get<Stack>()->justify = Align::Start; // A short last page fills from the top.
    const Ui grid = sheet.grid("levels", columns, tileHeight);
    PageBlock page{
        .root = block.root(),
        .lockedNote = addNote(block, "locked", "lock", "Solve half of the page before to open this one", theme::gold),
        .normalListControls = block.at(0, listControlsY - swipeAreaY).width(gridWidth).row("listControls").root()};
    // addNote always places its row for noteY, so this parent shifts it by 84 + 44 - 232 = -104.
    // The end notes thus land at 128, which is 44 above the list controls, clear of the locked
    // note.
    const Ui below(block.root()->addChild("endNotes", {0, listControlsY + 44 - noteY, 0}));
    page.normalEndNote = addNote(below, "normalEnd", "trophy", "The last page. Good luck!", theme::dim);
    page.halloweenEndNote = addNote(below, "halloweenEnd", "ghost", "Solve them all to earn the spider", theme::violet);
    page.christmasEndNote = addNote(below, "christmasEnd", "pine-tree", "Solve them all to earn gifts", theme::mint);

    for (int i = 0; i < levelsOnPage; ++i) {
        // The lock is stored twice, with its button and in the list shared by all pages. Each
        // block adds its 16 tile locks and then the icon of its locked note, so the list runs
        // block by block, 17 entries at a time.
        pages.lockObjects.push_back(page.levelBtns.emplace_back(addLevelButton(grid)).lock);
    }
    pages.lockObjects.push_back(page.lockedNote->find("icon"));
    return page;
}

void addSwipedPages(const Ui& canvas, PageMenager& pages) {
    const auto area = canvas.at(theme::centerX, swipeAreaY).size(screenSize.x, 720).dragArea("pages");
    const auto panel = area->object()->addChild("pagePanel");
    // The order previous, current, next also fixes the order of the entries in lockObjects.
    pages.prevLevelBtnsBlock = addPageBlock(panel, pages);
    pages.currlevelBtnsBlock = addPageBlock(panel, pages);
    pages.nextLevelBtnsBlock = addPageBlock(panel, pages);
    // Hangs on the area and not on the panel, so it stays put if the panel moves.
    pages.nextPageText =
        addNote(Ui(area->object()), "swipeNote", "chevron-double-left", "More levels on the next page", theme::dim);

    PageSwiper& swiper = *panel->add<PageSwiper>();
    swiper.levelMenager = pages.levelMenager;
    swiper.easing = 0.25f;
    // The handlers keep a reference to the swiper, which sits on a child of the area and must live
    // as long as the area can send drags.
    area->onDrag.add([&swiper](const Drag& drag) { swiper.OnDrag(drag); });
    area->onDragEnd.add([&swiper](const Drag& drag) { swiper.OnEndDrag(drag); });
}

void addProgress(const Ui& canvas, PageMenager& pages, Movement2& play) {
    const Ui progress = canvas.group("progress");
    pages.progressBar = progress.root();
    const Ui caption = progress.at(theme::centerX, progressCaptionY).width(gridWidth).left().spacing(6).row();
    // Starts empty, as the count is written through this reference; only the word beside it is
    // fixed.
    play.LevelProgressText = caption.caption("", "solvedCount");
    caption.caption("solved");
    play.Slider_ = progress.at(theme::centerX, progressBarY).width(gridWidth).progressBar("progressBar");
}

void addPageControls(const Ui& canvas, PageMenager& pages) {
    constexpr float dotGap = 24;
    // Half the grid's width less half a button, which lines the arrows' outer edges up with the
    // grid if a button is as wide as controlHeight.
    constexpr float arrowX = (gridWidth - theme::controlHeight) / 2;
    for (int i = 0; i < pageDots; ++i) {
        // Subtracting 2.5 centres the six dots: their offsets are -60, -36, -12, 12, 36 and 60.
        const float x = theme::centerX + dotGap * (static_cast<float>(i) - (pageDots - 1) / 2.0f);
        pages.dots.push_back(canvas.at(x, dotsY).image("dot", Picture::disc(), Vec2(11)));
    }
    pages.prevPageBtn = canvas.at(theme::centerX - arrowX, dotsY).iconButton("previousPage", "chevron-left");
    pages.nextPageBtn = canvas.at(theme::centerX + arrowX, dotsY).iconButton("nextPage", "chevron-right");
}

/// The best-of lists have a sky of their own, which the usual one covers for every other list.
Ref<Image> addSkies(Ref<Object> night) {
    // Added first so that the usual sky, added after it, lies over it. Only the usual one is
    // returned, since hiding that is enough to reveal this one.
    night->addChild("bestOfSky")
        ->add<Image>(Picture::gradient(theme::violet.withAlpha(0.25f), theme::violet.withAlpha(0)), screenSize);
    return night->addChild("usualSky")->add<Image>(Picture::gradient(theme::nightTop, theme::nightBottom), screenSize);
}

} // namespace

void buildLevelPages(Stage& stage, PageMenager& pages, Movement2& play) {
    const Screen screen = Ui(stage.layer(Layer::Screen)).screen("LevelPanel", "Levels");
    play.LevelPanel = screen.root();
    pages.titleText = screen.titleText;
    pages.levelMenager->levelPanelBackground = addSkies(screen.night->object());
    onTap(screen.back, [&pages] { pages.BackToHome(); });

    addProgress(screen.canvas, pages, play);
    addSwipedPages(screen.canvas, pages);
    addPageControls(screen.canvas, pages);

    pages.solvedColor = theme::mint;
    pages.unsolvedColor = theme::raised;
    pages.lockedColor = theme::muted;
    pages.greenTextColor = theme::nightBottom;
    pages.greenMarkColor = theme::nightBottom.withAlpha(0.4f);
    pages.stripes = {Picture::icon("check")};
    pages.shakeSpeed = 0.04f;
    pages.maxLockScale = pages.maxTicketScale = 1.3f;
}

} // namespace pinvale::content
