/*
 * Draws small scenes and checks the pixels, and in places the display's counts of rasters, batches
 * and texture bytes. Most tests put one item into the middle of a screen canvas with show(), then
 * measure the white in the picture with takeInk(), which also empties the canvas for the next
 * item. Tests that compare whole pictures take bitmaps and clean up themselves. Line breaking is
 * tested on the layout alone, without an engine.
 */
#include "platform/core/Strings.h"
#include "platform/render/TextLayout.h"
#include "support/EngineTest.h"

namespace pinvale::test {
namespace {

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};
constexpr Rgba redPixel{255, 0, 0, 255};
constexpr Rgba greenPixel{0, 255, 0, 255};
constexpr Rgba bluePixel{0, 0, 255, 255};
constexpr Rgba blackPixel{0, 0, 0, 255};
constexpr Vec3 middle{270, 480, 0};

/// What is drawn in white on the black background.
struct Ink {
    // Adds up brightness, so two pixels at about half count as one whole pixel of area. Only red
    // is read, which leaves green and blue surroundings out of the measure.
    explicit Ink(const Bitmap& picture) {
        for (int y = 0; y < picture.size().y; ++y) {
            for (int x = 0; x < picture.size().x; ++x) {
                const int value = picture.at(x, y).r;
                if (value == 0) continue;
                area += value / 255.0f;
                partPixels += value < 255;
                // The far corner is one further on, so a single pixel at (3, 4) gives bounds from
                // (3, 4) to (4, 5) and a size of 1.
                bounds = {glm::min(bounds.min, Vec2(x, y)), glm::max(bounds.max, Vec2(x + 1, y + 1))};
            }
        }
    }

    float area = 0;
    int partPixels = 0;
    // Starts inside out, so that the first pixel sets both corners. A black picture keeps these
    // values.
    Rect bounds{Vec2(1e6f), Vec2(0)}; ///< From the top left.
};

class RenderTest : public EngineTest {
protected:
    /// On a new object in the middle of the screen.
    template <class T, class... Args>
    Ref<T> show(Args&&... args) {
        return canvas->addChild("item", middle)->add<T>(std::forward<Args>(args)...);
    }
    // The middle lies between four pixels, and this reads the lower right one of them.
    Rgba centerPixel() { return picture().at(middle.x, middle.y); }
    // The picture has to be taken before the canvas is emptied. References to the items shown are
    // dead afterwards, so tests read what they need from them first.
    Ink takeInk() {
        const Ink ink(picture());
        canvas->destroyChildren();
        return ink;
    }

    Ref<Object> canvas = addCanvas();
};

TEST_F(RenderTest, TheWorldGoesByZAndCanvasesByTreeOrder) {
    // The red sprite is made first and still covers the green one, because a smaller z is nearer
    // in the world.
    root()->addChild("near", {0, 0, -1})->add<Sprite>(Picture(), Vec2(1), red);
    root()->addChild("far", {0, 0, 5})->add<Sprite>(Picture(), Vec2(1), green);
    EXPECT_EQ(centerPixel(), redPixel);

    const auto sign = root()->addChild("sign", {0, 0, -2})->add<Canvas>(Canvas::Space::World)->object();
    // Inside a canvas the z is ignored: "second" is drawn last and wins, although 50 would put it
    // far behind -50.
    sign->addChild("first", {0, 0, -50})->add<Sprite>(Picture(), Vec2(1), red);
    sign->addChild("second", {0, 0, 50})->add<Sprite>(Picture(), Vec2(1), green);
    EXPECT_EQ(centerPixel(), greenPixel);

    const auto panel = show<Sprite>(Picture(), Vec2(10), blue);
    // The screen canvas stays above the world whatever its z. The camera then moves the world out
    // of the middle but leaves the panel, so black remains once the panel is off.
    panel->object()->setZ(100);
    mainCamera().position.x = 3;
    EXPECT_EQ(centerPixel(), bluePixel);
    panel->setEnabled(false);
    EXPECT_EQ(centerPixel(), blackPixel);
}

TEST_F(RenderTest, ShapesCoverTheirTrueAreaWithSmoothEdges) {
    struct Case {
        const char* name;
        Picture picture;
        Vec2 scale;
        float cornerRadius;
        float area;
    };
    // Sprites of size 2 are scaled, so {100, 10} covers 200 by 20. The hairline is thinner than a
    // pixel and must come out fainter, not vanish. The capsule is a straight part of 180 by 20 and
    // two half circles of radius 10. The ring leaves out a fifth of its radius, from 50 to 40.
    const Case cases[] = {
        {"wall", {}, {100, 10}, 0, 200 * 20},
        {"hairline", {}, {100, 0.2f}, 0, 200 * 0.4f},
        {"stretched capsule", {}, {100, 10}, 1, 180 * 20 + pi * 10 * 10},
        {"ellipse", Picture::disc(), {100, 40}, 0, pi * 100 * 40},
        {"ring", Picture::ring(0.2f), {50, 50}, 0, pi * (50 * 50 - 40 * 40)},
    };
    // Half the ink at half the alpha shows that no pixel is drawn twice.
    for (const float alpha : {1.0f, 0.5f}) {
        for (const Case& shape : cases) {
            const auto sprite = show<Sprite>(shape.picture, Vec2(2), untinted.withAlpha(alpha));
            sprite->cornerRadius = shape.cornerRadius;
            sprite->object()->setLocalScale(shape.scale);
            // A slanted edge crosses many pixels partly, which the count of part pixels below
            // relies on.
            sprite->object()->setLocalAngle(23);
            const Ink ink = takeInk();
            EXPECT_NEAR(ink.area, alpha * shape.area, shape.area * 0.015f + 2) << shape.name << alpha;
            EXPECT_GT(ink.partPixels, 200) << shape.name;
        }
    }
}

TEST_F(RenderTest, NeighboursMeetWithoutASeam) {
    // The first sprite ends and the second begins at 0.5, within a pixel. Both must settle on the
    // same whole pixel, or a grey or black column would show.
    show<Sprite>(Picture(), Vec2(20))->offset = {-9.5f, 0};
    show<Sprite>(Picture(), Vec2(20))->offset = {10.5f, 0};
    EXPECT_EQ(takeInk().partPixels, 0);

    const auto mesh = show<Mesh>();
    // Two triangles with opposite turning directions share the diagonal, so both directions must
    // be drawn.
    mesh->corners = {{-20, -20}, {20, -20}, {20, 20}, {-20, -20}, {-20, 20}, {20, 20}};
    mesh->setAlpha(0.5f);
    const Bitmap drawn = picture();
    // At half alpha a pixel drawn once is 128. One on the shared edge drawn twice would be about
    // 191, and one left out would be 0.
    for (int x = -15; x <= 15; ++x) EXPECT_NEAR(drawn.at(middle.x + x, middle.y).r, 128, 1) << x;
}

TEST_F(RenderTest, AFillShowsItsShareFromItsSide) {
    // The rectangles are relative to the middle, with y downwards. Turning fills start at the top:
    // a quarter clockwise is the upper right, half counter-clockwise the left side. At 0.875 the
    // bounds are already full, so there only the area tells the share.
    const std::tuple<Fill, float, Rect> cases[] = {
        {Fill::FromLeft, 0.25f, {{-50, -50}, {-25, 50}}},  {Fill::FromTop, 0.1f, {{-50, -50}, {50, -40}}},
        {Fill::Clockwise, 0.25f, {{0, -50}, {50, 0}}},     {Fill::CounterClockwise, 0.5f, {{-50, -50}, {0, 50}}},
        {Fill::Clockwise, 0.875f, {{-50, -50}, {50, 50}}},
    };
    for (const auto& [fill, amount, bounds] : cases) {
        const auto image = show<Image>(Picture(), Vec2(100));
        image->fill = fill;
        image->fillAmount = amount;
        const Ink ink = takeInk();
        EXPECT_NEAR(ink.area, amount * 100 * 100, 10) << amount;
        EXPECT_EQ(ink.bounds.min - Vec2(middle), bounds.min) << amount;
        EXPECT_EQ(ink.bounds.max - Vec2(middle), bounds.max) << amount;
    }
}

TEST_F(RenderTest, ClipsNestAndGroupsMultiply) {
    const auto outer = show<Clip>(Vec2(40, 200))->object();
    outer->add<Group>()->alpha = 0.5f;
    const auto inner = outer->addChild("inner")->add<Clip>(Vec2(200, 10))->object();
    inner->add<Group>()->alpha = 0.5f;
    inner->addChild("sheet")->add<Sprite>(Picture(), Vec2(300));

    const Ink ink = takeInk();
    EXPECT_EQ(ink.bounds.size(), Vec2(40, 10));
    // Two groups of 0.5 give a quarter, so the 400 pixels left by the crossed clips count as 100.
    EXPECT_NEAR(ink.area, 40 * 10 / 4, 2);
}

TEST_F(RenderTest, WhiteOnWhiteLeavesNoDarkFringe) {
    // On a white ground a correct edge blends white into white. An edge that carries dark colour
    // would leave pixels below 255, which the check counts.
    show<Sprite>(Picture(), screenSize);
    for (const Picture& white : {Picture::icon("home"), Picture::glow(), Picture::disc()}) {
        show<Sprite>(white, Vec2(301))->object()->setLocalAngle(10);
    }
    show<Text>("Fringe ∞", 33);
    EXPECT_EQ(takeInk().partPixels, 0);
}

TEST_F(RenderTest, PixelPicturesStaySquareAndUpright) {
    // The numbers read as red, green, blue, alpha, row by row from the top left. The pixels read
    // below lie right at the inner borders, so any blending between neighbours would change them.
    show<Sprite>(Picture::pixels(2, 2, {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0x000000FF}), Vec2(100));
    const Bitmap drawn = picture();
    EXPECT_EQ(drawn.at(middle.x - 1, middle.y - 1), redPixel);
    EXPECT_EQ(drawn.at(middle.x, middle.y - 1), greenPixel);
    EXPECT_EQ(drawn.at(middle.x - 1, middle.y), bluePixel);
}

TEST_F(RenderTest, AWideWindowGetsBarsAndRealPixels) {
    // At 1920 high the scene is drawn at twice its size and so is 1080 wide, which leaves (1400 -
    // 1080) / 2 = 160 for each bar. Column 160 is the first of the scene and 1240 the first of the
    // right bar.
    options.display.size = {1400, 1920};
    options.display.background = blue;
    show<Sprite>(Picture(), Vec2(5000), green);
    show<Sprite>(Picture::icon("checkbox-blank-circle"), Vec2(240), red);

    const Bitmap drawn = picture();
    EXPECT_EQ(drawn.at(159, 0), bluePixel);
    EXPECT_EQ(drawn.at(160, 0), greenPixel);
    EXPECT_EQ(drawn.at(1240, 1919), bluePixel);
    const Ink ink(drawn);
    EXPECT_LT(glm::distance(ink.bounds.center(), Vec2(700, 960)), 2);
    // The rim is pi times the width long, so this allows about two soft pixels across it.
    EXPECT_LT(ink.partPixels, 2.2f * pi * ink.bounds.size().x) << "an enlarged raster would have a wider rim";
}

TEST_F(RenderTest, TextIsDrawnAsItIsMeasured) {
    const auto text = show<Text>("HELLO WORLD", 40);
    // Read now, because takeInk() destroys the text.
    const float width = text->naturalSize().x;
    EXPECT_LT(text->widthOf("AV"), text->widthOf("A") + text->widthOf("V") - 0.5f) << "kerning";

    const Ink ink = takeInk();
    EXPECT_NEAR(ink.bounds.size().x, width, 6);
    EXPECT_LT(glm::distance(ink.bounds.center(), Vec2(middle)), 2);

    show<Text>("∞", 40);
    const Vec2 borrowed = takeInk().bounds.size();
    EXPECT_GT(borrowed.x, 1.5f * borrowed.y) << "the box of a missing glyph is upright";
}

TEST_F(RenderTest, TextStaysInItsBox) {
    constexpr Vec2 box{160, 60};
    const Rect allowed = Rect::around(middle, box + 4.0f);
    for (const bool wrap : {false, true}) {
        // Four ways to overflow or break: too wide, a single word with no place to break, too many
        // lines, and bytes that are not valid UTF-8.
        for (const std::string& words : {std::string("a little too long for it"), std::string(400, 'W'),
                                         std::string("1\n2\n3\n4\n5\n6\n7"), std::string("bad \xFF\xC3 bytes")}) {
            show<Text>(words, 20, untinted, box)->wrap = wrap;
            const Ink ink = takeInk();
            // A text that draws nothing fails as well, because its bounds keep their starting
            // values.
            EXPECT_TRUE(allowed.contains(ink.bounds.min) && allowed.contains(ink.bounds.max)) << words << wrap;
        }
    }

    const auto text = show<Text>("one two three", 20);
    text->wrap = true;
    // Exactly as wide as the first two words, so the third goes to a second line; each line is 25
    // high at size 20.
    text->size.x = text->widthOf("one two");
    EXPECT_EQ(text->naturalSize(), Vec2(text->size.x, 2 * 25));
}

TEST(TextLayout, NoWordIsLeftAloneOnTheLastLine) {
    // The width is measured from a piece of the text itself, so the cases hold whatever the font's
    // measures are.
    const auto wrapped = [](std::string_view text, std::string_view firstLineWidth) {
        TextLayout measure;
        measure.setText(firstLineWidth);
        TextLayout layout;
        layout.setText(text);
        layout.wrap(measure.width());
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.lines()) {
            std::u32string letters;
            for (const TextLayout::Letter& letter : layout.letters(line)) letters += letter.glyph.character;
            lines.push_back(toUtf8(letters));
        }
        return lines;
    };
    using Lines = std::vector<std::string>;
    // Filling the first line as far as it goes would leave "you!" alone, so "Thank" moves down
    // with it.
    EXPECT_EQ(wrapped("Successfully reported. Thank you!", "Successfully reported. Thank"),
              (Lines{"Successfully reported.", "Thank you!"}));
    EXPECT_EQ(wrapped("You can post up to 5 levels each day", "You can post up to 5 levels each"),
              (Lines{"You can post up to", "5 levels each day"}));
    EXPECT_EQ(wrapped("one two three", "one two"), (Lines{"one two", "three"})) << "long enough as it is";
    EXPECT_EQ(wrapped("a long first line\nend", "a long first line"), (Lines{"a long first line", "end"}))
        << "a break of the text's own";
    EXPECT_EQ(wrapped("Unbreakable x", "Unbreakable"), (Lines{"Unbreakable", "x"})) << "one word stays on its line";
}

TEST_F(RenderTest, RastersAreMadeOnceAndOnlyForWhatIsSeen) {
    const auto group = show<Text>("Play", 32)->object();
    group->add<Sprite>(Picture::art("shell/star"), Vec2(100));
    group->add<Sprite>(Picture(), Vec2(20))->cornerRadius = 4;
    canvas->addChild("off the screen", {-500, 0, 0})->add<Sprite>(Picture::art("shell/crown"), Vec2(100));
    picture();
    // Four different letters and the star make five. The rounded plain sprite needs no raster, and
    // the crown is off the screen.
    EXPECT_EQ(display().statistics().rastersMade, 5);
    EXPECT_EQ(display().statistics().batches, 2) << "the rasters share a page, and plain colour goes without one";

    // Lets the group swell and shrink by a tenth, with another size in nearly every frame. A new
    // raster for each item at each size would make some 200.
    const auto pulse = [&](float phase) {
        for (int frame = 0; frame < 40; ++frame) {
            group->setLocalScale(1 + 0.1f * std::sin(frame + phase));
            display().present();
        }
        return display().statistics().rastersMade;
    };
    const auto made = pulse(0);
    EXPECT_LT(made, 35);
    // The shifted phase brings other sizes, yet the total stays, so rasters made for near sizes
    // are used again.
    EXPECT_EQ(pulse(0.3f), made);
}

TEST_F(RenderTest, TheCacheKeepsToItsBudgetAndRemakesWhatItDropped) {
    options.display.textureBudget = 6 << 20;
    show<Text>("kept", 24);
    const auto star = show<Sprite>(Picture::art("shell/star"), Vec2(400));
    const Bitmap before = picture();

    // Seventeen sizes from 50 up to about 920, enough to push older rasters out of the budget.
    for (float side = 50; side < 1000; side *= 1.2f) {
        star->size = Vec2(side);
        picture();
    }
    star->size = Vec2(400);
    picture();
    // The star and the untouched text must come back exactly, whether kept or made again.
    EXPECT_TRUE(picture() == before);
    EXPECT_LE(display().statistics().textureBytes, options.display.textureBudget);
}

TEST_F(RenderTest, WhatACoverOfTheWholeScreenHidesIsNotDrawn) {
    struct Case {
        const char* name;
        bool hides;
        Picture picture;
        Vec2 size = screenSize;
        // Does nothing unless a case replaces it, so most cases differ from the plain cover in a
        // single property.
        void (*adjust)(Image& cover) = [](Image&) {};
    };
    const Picture night = Picture::art("backgrounds/night");
    const Case cases[] = {
        {"plain", true, {}},
        {"an opaque gradient", true, Picture::gradient(green, blue)},
        {"opaque art that reaches past the edges", true, night, screenSize + 4.0f},
        {"opaque art whose smoothed edges are on the screen", false, night},
        {"a gradient that fades", false, Picture::gradient(green, blue.withAlpha(0.5f))},
        {"art with holes", false, Picture::art("shell/star"), screenSize * 2.0f},
        {"translucent", false, {}, screenSize, [](Image& cover) { cover.setAlpha(0.99f); }},
        {"in a faded group", false, {}, screenSize, [](Image& cover) { cover.object()->add<Group>()->alpha = 0.99f; }},
        {"a pixel short", false, {}, screenSize - Vec2(0, 2)},
        {"rounded", false, {}, screenSize, [](Image& cover) { cover.cornerRadius = 2; }},
        {"turned", false, {}, screenSize, [](Image& cover) { cover.object()->setLocalAngle(1); }},
        {"half filled",
         false,
         {},
         screenSize,
         [](Image& cover) {
             cover.fill = Fill::FromLeft;
             cover.fillAmount = 0.5f;
         }},
        {"clipped",
         false,
         {},
         screenSize,
         [](Image& cover) {
             // Only the clip is smaller than the screen. The cover keeps its full size and is
             // moved below it.
             const auto clip = cover.object()->parent()->addChild("clip", middle);
             clip->add<Clip>(screenSize - 10.0f);
             cover.object()->setParent(clip);
         }},
    };
    for (const Case& cover : cases) {
        const auto image = show<Image>(cover.picture, cover.size);
        cover.adjust(*image);
        const Bitmap alone = picture();
        // Noted after the cover has been drawn alone, so a higher count later can only come from
        // the sprite behind.
        const auto made = display().statistics().rastersMade;

        // A picture of its own is rasterised whenever it is drawn.
        const auto behind = root()->addChild("behind")->add<Sprite>(Picture::pixels(1, 1, {0xFF0000FF}), Vec2(20));
        const Bitmap drawn = picture();
        // Two signs have to agree: a hidden sprite makes no raster and changes no pixel, a visible
        // one does both. It is large enough to show at the screen's edge, where some covers fall
        // short.
        EXPECT_EQ(display().statistics().rastersMade == made, cover.hides) << cover.name;
        EXPECT_EQ(drawn == alone, cover.hides) << cover.name;
        behind->object()->destroy();
        canvas->destroyChildren();
    }
}

TEST_F(RenderTest, AMissingPictureIsReportedWithoutDrawing) {
    Picture::art("no/such");
    Picture::icon("no-such");
    Picture::icon("no-such");
    // The same missing icon asked for twice is reported twice, and nothing has been drawn by then.
    EXPECT_EQ(takeCaught(), 3);
}

TEST_F(RenderTest, ATrailFollowsItsObjectAndFades) {
    const auto trail = root()->addChild("ball")->add<Trail>();
    // Eleven frames in steps of 0.2 take the object from 0 to 2, and the whole way must still be
    // visible at the end.
    for (int frame = 0; frame <= 10; ++frame) {
        trail->object()->setPosition(Vec2(frame * 0.2f, 0));
        frames();
    }
    const Ink ink(picture());
    EXPECT_NEAR(ink.bounds.min.x, onScreen({0, 0}).x, 1);
    EXPECT_NEAR(ink.bounds.max.x, onScreen({2, 0}).x, 1);

    // The object now stands still, so after the trail's duration and one more frame nothing is
    // left to draw.
    wait(trail->duration + frameSeconds);
    EXPECT_EQ(Ink(picture()).area, 0);
}

} // namespace
} // namespace pinvale::test
