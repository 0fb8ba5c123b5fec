#include <gmock/gmock.h>

#include "backend/BackEndManager.h"
#include "content/kit/Theme.h"
#include "economy/SpinningWheel.h"
#include "economy/shop.h"
#include "levelcode/BriefNotice.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/ui/HitMap.h"
#include "shell/PopUp.h"
#include "shell/UIManager.h"
#include "support/GameTest.h"

namespace pinvale::test {
namespace {

/// Everything on the screen canvases is drawn in the order of the tree, so it can be told before anything shows.
class LayersTest : public GameTest {
protected:
    struct Drawn {
        const Object* object;
        std::string path;
    };

    static void walk(const Object& object, const std::string& path, std::vector<Drawn>& order) {
        order.push_back({&object, path});
        for (const Object* child : object.childNodes()) walk(*child, path + "/" + child->name, order);
    }

    /// The panel of a layer that an object belongs to: a screen, a dialog, a wait.
    static const Object* panelOf(const Object* object) {
        while (object->parent() && object->parent()->parent() && object->parent()->parent()->parent()) {
            object = object->parent().get();
        }
        return object;
    }

    struct Decoration {
        std::string path;
        const Object* panel;
        Rect rect; ///< Upright, in logical pixels from the bottom left.
    };

    /// The seasonal pictures on show.
    static std::vector<Decoration> decorations() {
        std::vector<Decoration> found;
        std::vector<Drawn> order;
        walk(*scene().root(), "", order);
        for (const Drawn& drawn : order) {
            if (drawn.object->tag != content::theme::decorationTag || !drawn.object->isLive()) continue;
            const Ref<Sprite> sprite = drawn.object->get<Sprite>();
            const Ref<Image> image = drawn.object->get<Image>();
            if (!sprite && !image) {
                ADD_FAILURE() << drawn.path << " draws nothing";
                continue;
            }
            const Rect own =
                sprite ? Rect::around(sprite->offset, sprite->size) : Rect::around(image->offset, image->size);
            found.push_back({drawn.path, panelOf(drawn.object), uprightAround(drawn.object->transform(), own)});
        }
        return found;
    }

    static Rect uprightAround(const Affine& transform, const Rect& rect) {
        const Vec2 size = glm::abs(transform.xAxis) * rect.size().x + glm::abs(transform.yAxis) * rect.size().y;
        return Rect::around(transform.point(rect.center()), size);
    }

    /// Fails for every decoration on show that overlaps a control or a text of its own panel. What other panels
    /// show lies wholly over or under it.
    static void expectDecorationsClear(const std::string& screen) {
        HitMap map;
        map.scan(HitMap::Texts::Include);
        for (const Decoration& decoration : decorations()) {
            for (const HitMap::Surface& surface : map.surfaces()) {
                if (!surface.isControl && !surface.text) continue;
                const Object& owner = surface.text ? *surface.text->object() : *surface.control->object();
                if (panelOf(&owner) != decoration.panel) continue;
                const std::string what = surface.text ? "\"" + surface.text->text + "\"" : owner.name;
                EXPECT_FALSE(decoration.rect.overlaps(surface.visibleRect()))
                    << screen << ": " << decoration.path << " over " << what;
            }
        }
    }

    static bool within(const Object* object, const Object& ancestor) {
        for (; object; object = object->parent().get()) {
            if (object == &ancestor) return true;
        }
        return false;
    }
};

// Whatever a toast, a brief notice or the message box says must be read, whatever dialog or wait is open then.
TEST_F(LayersTest, MessagesStandAboveEveryOverlay) {
    boot();
    std::vector<Drawn> order;
    walk(*scene().root(), "", order);

    std::vector<const Object*> messages{shop::Instance->notEnoughCoinsPopup->object().get(),
                                        UIManager::instance->messageObject.get()};
    for (const Drawn& drawn : order) {
        if (drawn.object->get<PopUp>() || drawn.object->get<BriefNotice>()) messages.push_back(drawn.object);
    }
    ASSERT_GE(messages.size(), 8u);

    const auto place = [&](const Object* object) {
        return std::ranges::find(order, object, &Drawn::object) - order.begin();
    };
    for (const Object* message : messages) {
        const auto at = place(message);
        for (const Drawn& drawn : order) {
            // A shade, which lets the screen under it show. What is opaque is a screen of its own, as an ad is.
            const Ref<Image> image = drawn.object->get<Image>();
            if (!image || !image->blocksPointer || image->color.a >= 1 || within(drawn.object, *message)) continue;
            EXPECT_LT(place(drawn.object), at) << order[at].path << " is drawn under " << drawn.path;
        }
    }
}

// The pictures of a season dress the background of a screen, and never lie over what a player reads or presses.
TEST_F(LayersTest, SeasonalDecorationsKeepClearOfControlsAndTexts) {
    options.now = std::chrono::sys_days(std::chrono::year(2025) / 10 / 20) + std::chrono::hours(12);
    wantsDailyWheel = true;
    boot();
    until([&] { return canTap("spin"); });
    EXPECT_EQ(decorations().size(), 12u)
        << "the wheel's pumpkins, bats and skull over the start screen's and its ghost";
    expectDecorationsClear("the daily wheel");

    tap("closeWheel");
    wait(1);
    EXPECT_EQ(decorations().size(), 6u);
    // The ghost takes about half a minute to cross.
    for (int second = 0; second <= 40; second += 2) {
        expectDecorationsClear(fmt::format("the start screen after {} s", second));
        wait(2);
    }

    SpinningWheel& bonusWheel = *BackEnd::BackEndManager::instance->collectionsRewardWheel;
    bonusWheel.SetCoins(20);
    bonusWheel.OpenWheel();
    frames(2);
    ASSERT_TRUE(bonusWheel.wheelPanel->isLive());
    expectDecorationsClear("the bonus wheel");
}

} // namespace
} // namespace pinvale::test
