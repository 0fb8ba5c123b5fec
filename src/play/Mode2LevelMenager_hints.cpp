/*
 * Spends hint tokens, kept in the preferences, on the level in play: a token uncovers one or more
 * lines of the path, or the textual hint of a level that has one. A press goes through TryHint to
 * Hint, which starts a line at width 0 and keeps it in hintLineSpriteRenderer; updateHints then
 * grows it and calls Hint again while the same token still owes lines. Two counts share a name:
 * the level's hintCount is what has been revealed, the manager's own hintCount is what the current
 * token still owes. The tracks must be in place before a hint is asked for, since Hint reads them
 * from the level.
 */
#include "play/Mode2LevelMenager.h"

#include <ranges>

#include "levelcode/LevelFrame.h"
#include "platform/storage/Preferences.h"
#include "play/HintCode.h"
#include "play/Movement2.h"
#include "shell/AdMenager.h"
#include "shell/ClickBinding.h"
#include "shell/Countdown.h"
#include "shell/ObjectLists.h"
#include "shell/SoundMaker.h"
#include "shell/UIShaker.h"
#include "userlevels/SwipePageCollections.h"

namespace pinvale {
namespace {

constexpr std::string_view tokensKey = "Hint";
constexpr std::string_view allowanceKey = "HintStartBoost";
constexpr int startAllowance = 5;
constexpr int tokensForWholePath = 5;
constexpr float nudgeInterval = 30;

int tokens() {
    return prefs().getInt(tokensKey);
}

Ref<Sprite> lineOf(const Object& track) {
    return track.child(0)->get<Sprite>();
}

} // namespace

void Mode2LevelMenager::startHints() {
    // The starting tokens are granted only while the allowance key reads 0, and the key is raised
    // in the same step. The grant replaces the stored count instead of adding to it.
    if (prefs().getInt(allowanceKey) == 0) {
        prefs().setInt(tokensKey, startAllowance);
        prefs().setFlag(allowanceKey, true);
    }
    setHintDisplay();
    bindClick(*watchForHintButton, [] {
        AdMenager::instance->currentReward = Reward::Hints;
        AdMenager::instance->ShowRewardedAd("hints");
    });
    bindClick(*closeTextualHintButton, [this] { textualHint->hide(); });
}

void Mode2LevelMenager::prepareHintTracks(LevelsSetting& level) {
    hintTimer = hintTime;
    // A level built from a code has its lines generated; other levels bring theirs as children of
    // the level object, which only need their colour.
    if (&level == codeLevelLevelMode.get()) return buildHintTracks(level);
    level.HintTracks = level.LevelObject->child(levelObjectLayout::Hints)->children();
    tintHintTracks(level);
}

void Mode2LevelMenager::ActivateHintLines(LevelsSetting& level, int index) {
    buildHintTracks(level);
    const auto revealed = hintCounts.find(index);
    level.hintCount = revealed == hintCounts.end() ? 0 : revealed->second;
    // The revealed count can exceed the number of tracks, because a textual hint is counted too.
    // With no tracks and a count of 1 this gives min(1, 0) = 0, where first(1) on an empty span
    // would be undefined behaviour.
    const auto shown = std::min<std::ptrdiff_t>(level.hintCount, std::ssize(level.HintTracks));
    for (const auto& track : std::span(level.HintTracks).first(shown)) track->show();
    hintTimer = hintTime;
}

void Mode2LevelMenager::buildHintTracks(LevelsSetting& level) {
    MovScript->createHintLines(level);
    tintHintTracks(level);
}

void Mode2LevelMenager::tintHintTracks(const LevelsSetting& level) const {
    const Color color = prefs().getFlag("Dark") ? whiteHintColor : blackHintColor;
    for (const auto& track : level.HintTracks) lineOf(*track)->color = color;
}

void Mode2LevelMenager::disableHints() {
    const auto conceal = [](LevelsSetting& level) {
        level.hintCount = 0;
        setAllActive(level.HintTracks, false);
    };
    for (const auto& entry : Level) conceal(*entry);
    conceal(*codeLevelLevelMode);
}

void Mode2LevelMenager::TryHint() {
    const LevelsSetting& level = *getCurrentLevel();
    // A textual hint that has been revealed once can be read again without a token, even when none
    // are left.
    const bool paidFor = hintcode::isText(level.hintCode) && level.hintCount > 0;
    if (paidFor || tokens() > 0) return Hint(0);

    hintPanel->show();
    closePopUp = false;
    openPopUp = true;
    SoundMaker::instance->playPopUp();
}

void Mode2LevelMenager::Hint(int additionalHint) {
    // While a line is still growing, further presses are ignored, so no token is spent on them and
    // the growing line is not abandoned halfway.
    if (hintLineSpriteRenderer) return;
    LevelsSetting& level = *getCurrentLevel();
    const int tracks = static_cast<int>(level.HintTracks.size());

    if (level.hintCount < tracks) {
        if (additionalHint == 0) {
            // Lines per token are a fifth of the path, rounded to nearest, less the one shown now.
            // For 13 tracks (13 + 2) / 5 - 1 = 2 more lines follow; for 2 tracks the result is -1,
            // which growHintLine treats as none.
            hintCount = (tracks + tokensForWholePath / 2) / tokensForWholePath - 1;
            spendHint();
        }
        Object& track = *level.HintTracks[static_cast<std::size_t>(level.hintCount)];
        track.show();
        hintLineSpriteRenderer = lineOf(track);
        // The full width has to be read before drawHintLine(0) overwrites it.
        HintLineTargetWidth = hintLineSpriteRenderer->size.x;
        drawHintLine(0);
        countReveal(level);
    } else if (hintcode::isText(level.hintCode)) {
        textualHintText->text = level.hintCode.substr(1);
        textualHint->show();
        // Only the first reading costs a token and is counted; later ones just show the text
        // again.
        if (level.hintCount > 0) return;
        spendHint();
        countReveal(level);
    }
}

void Mode2LevelMenager::countReveal(LevelsSetting& level) {
    ++level.hintCount;
    const SwipePageCollections& collections = *SwipePageCollections::Instance;
    // Remembered by level index for the swipe page, so that ActivateHintLines can show the same
    // lines again after it has rebuilt the tracks.
    if (collections.onSwipePage) hintCounts[collections.GetCurrentLevelIndex()] = level.hintCount;
    // The level in play may be a built copy of realLevel; raising both counts keeps the two in
    // step.
    if (&level == codeLevelLevelMode.get() && realLevel) ++realLevel->hintCount;
}

void Mode2LevelMenager::spendHint() {
    prefs().setInt(tokensKey, tokens() - 1);
    setHintDisplay();
}

void Mode2LevelMenager::addHints(int amount) {
    // A count below zero is lifted to 0 first, so adding 3 to -1 gives 3 and not 2.
    prefs().setInt(tokensKey, std::max(tokens(), 0) + amount);
    setHintDisplay();
    closeHintPanel();
}

void Mode2LevelMenager::setHintDisplay() {
    setAllActive({hintPlus, hintPlusCollections}, tokens() <= 0);
    for (const auto& number : {hintNumberText, hintNumberTextCollections}) {
        if (!number) continue;
        number->text = std::to_string(tokens());
        number->setActive(tokens() > 0);
    }
}

// Only requests the closing: scaleHintPopUp shrinks the pop-up step by step and hides the panel at
// the end.
void Mode2LevelMenager::closeHintPanel() {
    openPopUp = false;
    closePopUp = true;
}

void Mode2LevelMenager::updateHints() {
    growHintLine();
    nudgeHintButtons();
    scaleHintPopUp();
}

void Mode2LevelMenager::growHintLine() {
    if (!hintLineSpriteRenderer) return;
    // The cap makes the last step land exactly on the target width, which is what ends the growth
    // below.
    const float width = std::min(hintLineSpriteRenderer->size.x + hintShowSpeed * frameSeconds, HintLineTargetWidth);
    drawHintLine(width);
    if (width < HintLineTargetWidth) return;

    // Must be cleared before Hint(1), which returns at once while a line is set.
    hintLineSpriteRenderer = {};
    if (hintCount <= 0) return;
    --hintCount;
    Hint(1);
}

void Mode2LevelMenager::drawHintLine(float width) {
    // The end nearer to the exit stays where it is.
    hintLineSpriteRenderer->size.x = width;
    // For a sprite centred on its offset, a target of 40 and a width of 10 give -15, so the line
    // spans -20 to -10. At full width the offset is 0 and the left end is still at -20.
    hintLineSpriteRenderer->offset.x = (width - HintLineTargetWidth) / 2;
}

void Mode2LevelMenager::nudgeHintButtons() {
    if (!countDown(hintTimer)) return;
    // The first nudge comes after hintTime, the following ones after this interval.
    hintTimer = nudgeInterval;
    for (const auto& shaker : {hintShaker, hintShakerCollections}) {
        if (shaker) shaker->shake();
    }
}

void Mode2LevelMenager::scaleHintPopUp() {
    if (!openPopUp && !closePopUp) return;
    const float scale = std::clamp(hintPopUp->localScale().x + (openPopUp ? hintPopUpStep : -hintPopUpStep), 0.f, 1.f);
    hintPopUp->setLocalScale(Vec2(scale));
    if (scale > 0 && scale < 1) return;
    // Reached only at scale 0 or 1. openPopUp still tells the direction here, so a finished
    // closing hides the panel and a finished opening keeps it; clearing both flags then stops the
    // animation.
    hintPanel->setActive(openPopUp);
    openPopUp = closePopUp = false;
}

} // namespace pinvale
