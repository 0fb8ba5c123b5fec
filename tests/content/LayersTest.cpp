#include <gmock/gmock.h>

#include "economy/shop.h"
#include "levelcode/BriefNotice.h"
#include "platform/render/Image.h"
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

} // namespace
} // namespace pinvale::test
