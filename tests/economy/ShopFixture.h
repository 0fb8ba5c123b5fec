/*
 * Gives shop tests short access to the shop and its items, once a boot has created them.
 */
#pragma once

#include "economy/BallEffect.h"
#include "economy/ItemLists.h"
#include "economy/background.h"
#include "economy/shop.h"
#include "economy/swingingSkin.h"
#include "support/GameTest.h"

namespace pinvale::test {

class ShopFixture : public GameTest {
protected:
    static shop& store() { return *shop::Instance; }

    // The itemID must be in one of the four lists, since the result is dereferenced at once.
    static SkinInterface& item(std::string_view itemID) {
        const shop& all = store();
        return *findItem(joinItems(all.skins, all.skinsSwingingBall, all.backgrounds, all.ballEffects), itemID);
    }

    // Asks for a purchase record, which is not the same as the item's unlocked flag.
    static bool owns(const std::string& itemID) { return store().GetSPD(itemID) != nullptr; }
};

} // namespace pinvale::test
