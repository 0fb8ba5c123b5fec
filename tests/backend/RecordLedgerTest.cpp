/*
 * Checks the ledger that keeps a player's records in two places, and the upload and retry code
 * under it, against an embedded service in a temporary folder. OnlineFiles signs in and turns
 * callback answers into plain strings; LedgerTest adds a ledger over two device lists and two
 * stored files, a full one and one of additions. Answers arrive when settle() delivers them, so
 * where a test calls it decides which requests overlap.
 */
#include "backend/RecordLedger.h"

#include "backend/JsonForms.h"
#include "backend/RetryOnce.h"
#include "platform/core/Dates.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/ListFile.h"
#include "service/Connect.h"
#include "support/TempFolder.h"

namespace pinvale::BackEnd {
namespace {

using Ledger = RecordLedger<PurchaseRecord>;
using Records = std::vector<PurchaseRecord>;
using online::Fault;

/// A signed-in client and a data folder, without the game.
class OnlineFiles : public testing::Test {
protected:
    OnlineFiles() {
        service->signIn("A1B2C", data->deviceId(), true, [&](const auto& signIn) { files.player = signIn.entity; }, {});
        settle();
    }

    // One request's answer can start the next, as an upload goes through several calls, so one
    // round is not enough. An exception that escapes a callback fails the test.
    void settle(int rounds = 40) {
        for (int i = 0; i < rounds; ++i) {
            service->waitUntilIdle();
            service->deliverAnswers([](auto, const std::exception& problem) { ADD_FAILURE() << problem.what(); });
        }
    }

    /// The success or error text.
    std::string upload(const std::string& name, const std::string& text) {
        std::string outcome;
        const auto keep = [&](const std::string& answer) { outcome = answer; };
        files.UploadFile(name, text, keep, keep);
        settle();
        return outcome;
    }

    /// The content or error text.
    std::string stored(const std::string& name) {
        // Uploads that the caller has just asked for must finish before the file is read.
        settle();
        std::string outcome;
        const auto keep = [&](const std::string& answer) { outcome = answer; };
        files.LoadFile(name, keep, keep);
        settle();
        return outcome;
    }

    // The order of these members matters: the later ones are built from those above and destroyed
    // before them.
    test::TempFolder home;
    ManualClock clock{makeDate(2026, 3, 1)};
    std::unique_ptr<DataFolder> data = std::move(*DataFolder::open(home / "data"));
    std::unique_ptr<online::OnlineService> service = service::connectEmbedded(home / "service.db", clock);
    PlayerFiles files{*service};
};

TEST_F(OnlineFiles, OverlappingUploadsLandInCallOrderPastAFailedOne) {
    EXPECT_EQ(stored("solvedFileData"), "There is not any Likes Data!");

    service->injectFault("uploadFile", {.times = 1});
    std::string outcomes;
    // No settle() stands between the calls, so they overlap. The single fault hits "first", which
    // adds "-", and the other two add "++" in call order.
    for (const char* text : {"first", "second", "third"}) {
        files.UploadFile(
            "solvedFileData", text, [&](const auto&) { outcomes += '+'; }, [&](const auto&) { outcomes += '-'; });
    }
    EXPECT_EQ(stored("solvedFileData"), "third");
    EXPECT_EQ(outcomes, "-++");
    EXPECT_EQ(service->callCount("abortUpload"), 1);
}

TEST_F(OnlineFiles, AnUploadGivesUpAfterThreeRestarts) {
    EXPECT_EQ(upload("solvedFileData", "kept"), "solvedFileData Data File Updated Successfully");

    // Without a count the fault hits each start. Every restart first aborts the pending upload, so
    // three restarts make three aborts before the error is reported.
    service->injectFault("startUpload", {.code = online::ErrorCode::FileOperationPending});
    EXPECT_THAT(upload("solvedFileData", "lost"), testing::HasSubstr("startUpload"));
    EXPECT_EQ(service->callCount("abortUpload"), 3);
    EXPECT_EQ(stored("solvedFileData"), "kept");
}

TEST_F(OnlineFiles, RetryOnceMakesTwoAttemptsAtMost) {
    // Faults are cleared first so that each run meets just its own number of failures. With one
    // failure, Each reports it and then succeeds, "-+", while Last stays silent about it, "+".
    const auto outcomesOf = [&](int failures, ReportFailure report) {
        std::string outcomes;
        service->clearFaults();
        service->injectFault("getTime", {.times = failures});
        retryOnce([&](online::OnError onError) { service->getTime([&](TimePoint) { outcomes += '+'; }, onError); },
                  [&](const online::Error&) { outcomes += '-'; }, report);
        settle();
        return outcomes;
    };
    EXPECT_EQ(outcomesOf(1, ReportFailure::Last), "+");
    EXPECT_EQ(outcomesOf(1, ReportFailure::Each), "-+");
    EXPECT_EQ(outcomesOf(2, ReportFailure::Last), "-");
    EXPECT_EQ(outcomesOf(5, ReportFailure::Each), "--");
}

class LedgerTest : public OnlineFiles {
protected:
    static constexpr const char* full = "shopPurchaseData";
    static constexpr const char* additions = "shopPurchaseDataTemp";

    void add(const std::string& id, int price = 0) { ledger.add(std::make_shared<PurchaseRecord>(id, price)); }

    void signIn() {
        // Uploads are released only from inside the download's answer. If that answer never comes,
        // `download` stays empty and the ledger goes on holding its uploads.
        ledger.download([&](const Ledger::Download& found) {
            download = found;
            ledger.releaseUploads(found.hadAdditions);
        });
        settle();
    }

    Ledger ledger{{"full.fun", "additions.fun", full, additions}, data->account(), files};
    std::optional<Ledger::Download> download;
};

TEST_F(LedgerTest, FoldsOneRecordPerIdAtTheStart) {
    saveList(data->account(), "full.fun", Records{{"a", 1}, {"b", 2}});
    saveList(data->account(), "additions.fun", Records{{"b", 9}, {"c", 3}});
    ledger.loadLocal();

    // "b" is in both lists: the full list's price 2 wins over 9, and only "c" is taken over.
    EXPECT_EQ(loadList<PurchaseRecord>(data->account(), "full.fun"), (Records{{"a", 1}, {"b", 2}, {"c", 3}}));
    EXPECT_EQ(loadList<PurchaseRecord>(data->account(), "additions.fun"), Records());
}

TEST_F(LedgerTest, HoldsUploadsUntilTheMergeAndLosesNothingInIt) {
    upload(full, toJson(Records{{"a", 100}, {"b", 1}}));
    upload(additions, toJson(Records{{"a", 0}, {"c", 2}}));
    saveList(data->account(), "full.fun", Records{{"deviceOnly", 3}, {"b", 7}});
    ledger.loadLocal();
    const auto heldByALevel = Ledger::find(ledger.local(), "b");

    add("new", 4);
    ledger.saveAll();
    settle();
    // The two starts are those of the upload() calls above; neither add() nor saveAll() has
    // started one.
    EXPECT_EQ(service->callCount("startUpload"), 2);

    signIn();
    EXPECT_EQ(download->ids, (std::set<std::string>{"a", "b", "c"}));
    // "a" keeps 100 against the 0 in the additions, and "new", added before the sign-in, goes up
    // too. "deviceOnly" came from the device's list and stays there.
    EXPECT_EQ(stored(full), toJson(Records{{"a", 100}, {"b", 1}, {"c", 2}, {"new", 4}}));
    EXPECT_EQ(loadList<PurchaseRecord>(data->account(), "full.fun"),
              (Records{{"a", 100}, {"b", 1}, {"c", 2}, {"deviceOnly", 3}, {"new", 4}}));
    // The merge keeps the object that was found before the sign-in, so whoever holds it stays in
    // step with the list.
    EXPECT_EQ(Ledger::find(ledger.backEnd(), "b"), heldByALevel);
}

TEST_F(LedgerTest, NeverOverwritesAFileThatItCouldNotDownload) {
    upload(additions, toJson(Records{{"earlier", 1}}));
    service->injectFault("downloadFile", {.times = 1});
    signIn();
    ASSERT_TRUE(download->additionsFailed);

    // The stored additions are still unknown here, so writing "new" would lose "earlier". It waits
    // for the next sign-in, which can read and join both.
    add("new");
    EXPECT_EQ(stored(additions), toJson(Records{{"earlier", 1}}));

    signIn();
    EXPECT_EQ(stored(additions), toJson(Records{{"earlier", 1}, {"new", 0}}));
}

TEST_F(LedgerTest, AnUnreadableFileEndsTheLoad) {
    upload(full, "{");
    signIn();
    ledger.saveAll();
    EXPECT_FALSE(download);
    EXPECT_EQ(stored(full), "{");
}

TEST_F(LedgerTest, KeepsAnAdditionMadeWhileTheFullListIsOnItsWay) {
    signIn();
    add("uploaded");
    ledger.saveAll();
    // The full list is already on its way without this record, so it has to survive in the
    // additions when that upload ends. The second "uploaded" below is a duplicate and goes into
    // neither file again.
    add("meanwhile");
    settle();
    add("later");
    add("uploaded");

    EXPECT_EQ(stored(full), toJson(Records{{"uploaded", 0}}));
    EXPECT_EQ(stored(additions), toJson(Records{{"meanwhile", 0}, {"later", 0}}));
}

} // namespace
} // namespace pinvale::BackEnd
