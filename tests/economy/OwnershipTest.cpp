/*
 * Checks that the record of owned items survives changes of device, failed requests and old saves.
 * Ownership is kept as a full list and a journal of recent additions, both on the device and
 * online, and a start or LoadPurchaseData merges them. The tests prepare one side, make the online
 * service fail or lag where needed, boot, and then read the online lists or ask the shop. A boot
 * takes an action that prepares prefs, files or faults for that start.
 */
#include <gmock/gmock.h>

#include "backend/BackEndManager.h"
#include "backend/JsonForms.h"
#include "economy/CurrencyManager.h"
#include "economy/ShopFixture.h"
#include "platform/storage/DataFolder.h"
#include "play/LevelProgress.h"

namespace pinvale::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using Records = std::vector<ShopPurchaseData>;

constexpr const char* fullFile = "shopPurchaseData";
constexpr const char* journalFile = "shopPurchaseDataTemp";

class OwnershipTest : public ShopFixture {
protected:
    static BackEnd::PlayerFiles& files() { return BackEnd::BackEndManager::instance->files; }

    // Replaces the full list on the device and empties its journal. The records are captured by
    // value, because boot runs the action after this function has returned.
    static Action deviceHolds(Records records) {
        return [records] {
            saveList(dataFolder().account(), "/ShopPurchaseData.fun", records);
            saveList(dataFolder().account(), "/ShopPurchaseDataTemp.fun", Records());
        };
    }

    void putOnline(const char* file, const Records& records) {
        // No callback reports the end of the upload, so it is given half a second.
        files().UploadFile(file, BackEnd::toJson(records), {}, {});
        wait(0.5f);
    }

    Records online(const char* file) {
        // Lets uploads that the game has just started arrive before the list is read.
        wait(0.5f);
        std::optional<Records> records;
        // A file that can't be loaded counts as an empty list. The callbacks write to a local
        // variable, so the function must not return before one of them has run.
        files().LoadFile(
            file, [&](const std::string& text) { records = *BackEnd::fromJson<Records>(text); },
            [&](const std::string&) { records.emplace(); });
        until([&] { return records.has_value(); });
        return *records;
    }
};

TEST_F(OwnershipTest, AnAccountsItemsFollowItToAnEmptyDevice) {
    boot();
    // A purchase reaches the online journal first. The next start moves it into the full list,
    // which is why the second check reads the other file.
    store().AddPurchaseData({"OceanBg", 2500});
    EXPECT_THAT(online(journalFile), Contains(ShopPurchaseData{"OceanBg", 2500}));

    // The empty device adds its free items before it has heard from the service.
    boot(deviceHolds({}));
    EXPECT_TRUE(item("OceanBg").unlocked);
    EXPECT_THAT(online(fullFile), Contains(ShopPurchaseData{"OceanBg", 2500}));
}

TEST_F(OwnershipTest, AFailedDownloadLeavesTheOnlineJournalAlone) {
    boot();
    putOnline(journalFile, {{"Galaxy", 5000}});
    // The device now doesn't know what the journal holds. Uploading its own journal with just
    // 8Ball in it would erase Galaxy.
    boot([] { onlineService().injectFault("listFiles", {}); });
    store().unlockSkin("8Ball", true);
    wait(1);
    onlineService().clearFaults();
    EXPECT_EQ(online(journalFile), (Records{{"Galaxy", 5000}}));

    // Once the download works again, the merge brings both items into the full list.
    boot();
    EXPECT_THAT(online(fullFile), IsSupersetOf(Records{{"Galaxy", 5000}, {"8Ball", 0}}));
}

TEST_F(OwnershipTest, ALongerOnlineListErasesNothingAndItsPricesWin) {
    boot();
    putOnline(fullFile, {{"Melon", 100}, {"Donut", 0}, {"Watch", 0}, {"OldBall", 0}, {"Lantern", 1}, {"GoldBg", 0}});
    // Melon is in both online lists with different prices, and the 100 of the full list must win
    // over the journal's 0.
    putOnline(journalFile, {{"Melon", 0}, {"Planet", 0}});
    // One record on the device meets six online. SunsetBg isn't pushed into the longer list, yet
    // the device keeps it.
    boot(deviceHolds({{"SunsetBg", 1000}}));
    EXPECT_EQ(store().GetSPD("Melon")->price, 100);
    EXPECT_THAT(online(fullFile), Not(Contains(ShopPurchaseData{"SunsetBg", 1000})));

    // Without a sign-in only the device's own files can answer, so this shows that the merge was
    // saved there: one item from the device, one from the full list and one from the journal.
    boot([] { onlineService().injectFault("signIn", {}); });
    for (const char* itemID : {"SunsetBg", "Melon", "Planet"}) EXPECT_TRUE(owns(itemID)) << itemID;
}

TEST_F(OwnershipTest, DeviceBallsJoinTheAccountUntilTheirPricesPassTheBalance) {
    boot();
    // The failed listing keeps this start from merging, so that the balance can be set before
    // LoadPurchaseData does it.
    boot([] {
        deviceHolds({{"BeachBall", 0}, {"TennisBall", 0}, {"8Ball", 0}})();
        onlineService().injectFault("listFiles", {});
    });
    onlineService().clearFaults();
    // BeachBall fits at its shop price of 200, which replaces the recorded 0. With TennisBall the
    // sum passes 599, so that ball and 8Ball stay out of the online list but remain unlocked on
    // the device.
    CurrencyManager::Instance->coins = 599;
    store().LoadPurchaseData();

    const Records joined = online(fullFile);
    EXPECT_THAT(joined, Contains(ShopPurchaseData{"BeachBall", 200}));
    for (const char* itemID : {"TennisBall", "8Ball"}) {
        EXPECT_THAT(joined, Not(Contains(testing::Field(&ShopPurchaseData::itemID, itemID))));
        EXPECT_TRUE(item(itemID).unlocked);
    }
}

TEST_F(OwnershipTest, AnItemWonDuringTheFullUploadStaysInTheJournal) {
    boot();
    boot([] { onlineService().injectFault("listFiles", {}); });
    onlineService().clearFaults();
    // Holds the upload of the full list open for 60 frames, so that IronBg is won while it is
    // still under way. Finishing that upload must clear from the journal only what the upload
    // contained.
    onlineService().injectFault("finalizeUpload", {.kind = online::Fault::Kind::Delay, .frames = 60});
    store().LoadPurchaseData();
    wait(0.5f);
    store().unlockBackground("IronBg", true);
    wait(5);
    onlineService().clearFaults();
    // A further unlock writes the journal again, which shows whether IronBg was still in it.
    store().unlockBackground("GoldBg", true);
    EXPECT_THAT(online(journalFile), IsSupersetOf(Records{{"IronBg", 0}, {"GoldBg", 0}}));
}

TEST_F(OwnershipTest, OldFlagsMigrateOnceWithoutLosingTheDeviceJournal) {
    boot([] {
        saveList(dataFolder().account(), "/ShopPurchaseDataTemp.fun", Records{{"Melon", 600}});
        prefs().setInt("Hot Ball", 1);
        prefs().setInt("totalBounces", 5000);
        prefs().setInt("HighScore", 7);
    });
    EXPECT_FALSE(store().skinUnlockedPanel->isActive());
    // The migration ran in the first boot, so an old flag that turns up later grants nothing.
    boot([] { prefs().setInt("Fire Ball", 1); });
    for (const char* itemID : {"Melon", "HotBall", "CrackedBall"}) EXPECT_TRUE(owns(itemID)) << itemID;
    for (const char* itemID : {"8Ball", "FireBall"}) EXPECT_FALSE(owns(itemID)) << itemID;
}

TEST_F(OwnershipTest, SeasonalAndBuiltInProgressGrantTheirItemsFree) {
    const auto solve = [](int count, std::string_view suffix) {
        for (int index = 0; index < count; ++index) setLevelSolved(index, suffix, true);
    };
    // Solving 20 levels of the season earns both items at once, recorded at price 0 and without a
    // panel to announce them.
    boot([&] { solve(20, christmasSuffix); });
    for (const char* itemID : {"CandyBall", "Ornaments"}) {
        ASSERT_TRUE(owns(itemID)) << itemID;
        EXPECT_EQ(store().GetSPD(itemID)->price, 0) << itemID;
        EXPECT_TRUE(item(itemID).unlocked) << itemID;
    }
    EXPECT_FALSE(owns("SolvedItBall"));
    EXPECT_FALSE(store().skinUnlockedPanel->isActive());

    boot([&] { solve(300, {}); });
    EXPECT_TRUE(owns("SolvedItBall"));
}

TEST_F(OwnershipTest, SelectionsThatAreUnownedOrUnknownFallBackToTheDefaults) {
    // Galaxy and OceanBg exist but aren't owned, and Retired is no item at all. Either way the
    // default of that kind comes into use, and the selection must not unlock anything.
    boot([] {
        prefs().setText("selectedSkin", "Galaxy");
        prefs().setText("selectedBackground", "OceanBg");
        prefs().setText("selectedSwingingSkin", "Retired");
    });
    for (const char* itemID : {"DefaultBall", "DefaultBg", "DefaultSwingingBall"}) {
        EXPECT_TRUE(item(itemID).isInUse()) << itemID;
    }
    EXPECT_FALSE(item("Galaxy").unlocked);
}

} // namespace
} // namespace pinvale::test
