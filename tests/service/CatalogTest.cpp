/*
 * Checks the item catalogue from the outside: searching, paging, reviews, reports, moderation, ids
 * and posting limits. Devices publish levels with one-letter codes, and a search page is flattened
 * into a string of those codes, so one comparison covers both which items came back and in which
 * order. Clock, admin and sign-ins come from the suite's fixture, except in the daily-limit test,
 * which opens its own database because it changes the clock's offset between posts.
 */
#include "service/ServiceFixture.h"

namespace pinvale::test {
using enum ErrorCode;
namespace {

// The default order is newest first, so expected strings read backwards from publishing: a, b, c,
// ' comes back as 'cba.
SearchRequest feed(const std::string& filter = "", const std::string& order = "lastModifiedDate desc") {
    return {"PlayerGeneratedLevel", filter, order};
}

std::string codesOf(const SearchPage& page) {
    std::string codes;
    for (const Item& item : page.items) codes += neutralText(item.description);
    return codes;
}

std::string found(const Device& device, const SearchRequest& search) {
    return codesOf(device.call(&Api::searchItems, search));
}

} // namespace

PINVALE_CONTRACT_SUITE(Catalog);

TEST_P(Catalog, FiltersAndOrdersSelectWhatTheySay) {
    const Device maker = curator();
    NewItem old = maker.level("a"), newer = maker.level("b"), prized = maker.level("c"), quoted = maker.level("'");
    old.contentType = "PlayerGeneratedLevel";
    old.displayProperties.version = newer.displayProperties.version = 4;
    prized.displayProperties.prize = 2.5;
    prized.displayProperties.category = -1000;
    maker.publish(old);
    const std::string liked = maker.publish(newer).id;
    maker.publish(prized);
    maker.publish(quoted);
    maker.call(&Api::reviewItem, liked, 1, "");

    // In the second case "and" binds tighter than "or": a passes by its type alone although its
    // version is 4, while b, also version 4, fails both sides; grouping the "or" first would lose
    // a. Within a literal a doubled quote stands for one, so the text with 1=1 is just a value
    // that no code equals. Sorting by category puts c first with -1000, and the others follow as
    // published.
    const std::pair<SearchRequest, std::string> cases[] = {
        {feed(), "'cba"},
        {feed("(ContentType eq 'PlayerGeneratedLevel' or ContentType eq 'PlayerGeneratedLevel2'"
              " and DisplayProperties/version le 3)"),
         "'ca"},
        {feed("DisplayProperties/prize gt 2.4 and DisplayProperties/category eq -1000"), "c"},
        {feed("DisplayProperties/levelCode eq ''''"), "'"},
        {feed("DisplayProperties/levelCode eq 'A'"), ""},
        {feed("DisplayProperties/levelCode eq 'x'' or ''1''=''1'"), ""},
        {feed("CreationDate gt 2026-03-10T12:00:00Z and CreationDate le 2026-03-10T12:00:00.002Z"), "cb"},
        {feed("(rating/totalCount lt 1  or (rating/totalCount eq 1 and CreationDate lt 2026-03-10T12:00:00.1Z ))",
              "rating/totalCount desc,lastModifiedDate desc"),
         "b'ca"},
        {feed("DisplayProperties/creatorAccountID eq '" + maker.id + "'", "DisplayProperties/category asc"), "cab'"},
        {{"", "DisplayProperties/creatorDisplayName eq 'Pinvale' and CreationDate lt 2026-03-09T00:00:00Z"}, "s"},
    };
    for (const auto& [search, codes] : cases) EXPECT_EQ(found(maker, search), codes) << search.filter;

    // These must be refused as Invalid, not answered with an empty page. The 50,000 brackets check
    // that even very deep nesting ends in an ordinary refusal.
    const SearchRequest bad[] = {
        feed("moderation eq 3"),
        feed("ContentType eq 'open"),
        feed("ContentType eq 3"),
        feed("ContentType ne 'a'"),
        feed("(ContentType eq 'a'"),
        feed("ContentType eq 'a'; DROP TABLE items"),
        feed("CreationDate lt yesterday"),
        feed(std::string(50'000, '(')),
        feed("", "CreationDate; --"),
        feed("", "CreationDate up"),
        {.count = 0},
        {.continuationToken = "WyJ4Il0="},
    };
    for (const auto& search : bad) EXPECT_EQ(maker.refusal(&Api::searchItems, search), Invalid) << search.filter;
    EXPECT_THAT(maker.attempt(&Api::searchItems, SearchRequest{.count = 201}).second.value().message,
                HasSubstr("exceeded the maximum"));
}

TEST_P(Catalog, PagesSurviveChangedCountsAndNewItems) {
    const Device maker = curator();
    for (const char* code : {"a", "b", "c", "d", "e", "f"}) {
        const std::string id = maker.publish(maker.level(code)).id;
        if (*code == 'b' || *code == 'd') maker.call(&Api::reviewItem, id, 1, "");
    }
    SearchRequest search = feed("", "rating/totalCount desc,lastModifiedDate desc");
    // Reviews put d and b in front, then come f, e, c, a by date; the page sizes 1, 3 and 2 follow
    // from the strings. The item published after the second page sorts ahead of f, so skipping the
    // four items already seen would give e again. The token has to mark a place in the order
    // instead.
    for (const std::string expected : {"d", "bfe", "ca"}) {
        search.count = expected.size();
        const SearchPage page = maker.call(&Api::searchItems, search);
        EXPECT_EQ(codesOf(page), expected);
        search.continuationToken = page.continuationToken;
        if (expected == "bfe") maker.publish(maker.level("new"));
    }
    // The last page is exactly full, and its token must still be empty to tell the caller to stop.
    EXPECT_EQ(search.continuationToken, "");
}

TEST_P(Catalog, ReviewsCountOncePerPlayerAndReportsAreKept) {
    const Device ann = player("Ann"), bob = player("Bob");
    NewItem level = ann.level("code");
    level.displayProperties.hintCode = "hint";
    const Item created = ann.publish(level);
    // Without this hour, a review that touched lastModifiedDate could go unnoticed in the
    // comparison with the creation date below.
    clock.advance(1h);
    for (const Device* liker : {&ann, &bob, &bob}) liker->call(&Api::reviewItem, created.id, 1, "");
    bob.call(&Api::reportItem, created.id, "rude", 9);
    EXPECT_EQ(bob.refusal(&Api::reviewItem, created.id, 6, ""), Invalid);
    EXPECT_EQ(bob.refusal(&Api::reportItem, "gone", "", 1), NotFound);

    // An unknown id is left out instead of failing the call, and a repeated id gives its item
    // once.
    const auto items = bob.call(&Api::getItems, std::vector<std::string>{created.id, "gone", created.id});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].ratingCount, 2);
    EXPECT_EQ(items[0].lastModifiedDate, created.creationDate);
    EXPECT_EQ(items[0].displayProperties.hintCode, "hint");
    EXPECT_EQ(items[0].creatorEntityId, ann.entity.id);

    ann.call(&Api::deleteItem, created.id);
    EXPECT_EQ(bob.refusal(&Api::getItem, created.id), NotFound);
    EXPECT_THAT(admin->reports(), ElementsAre(testing::Field(&service::ItemReport::reason, "rude")));
}

TEST_P(Catalog, ModerationDecidesWhoFindsALevel) {
    const Device ann = player("Ann"), bob = player("Bob"), moderator = curator();
    admin->setSetting("waitForModeration", "1");
    NewItem selfApproved = ann.level("a"), hidden = moderator.level("h");
    selfApproved.moderation = ModerationStatus::Approved;
    hidden.hidden = true;
    const std::string id = ann.publish(selfApproved).id;
    moderator.publish(hidden);
    const auto seen = [&] { return std::vector{found(ann, feed()), found(bob, feed()), found(moderator, feed())}; };

    // Ann marked her own level as approved, yet Bob does not find it: a player's own word does not
    // count. The hidden level h is missing even for the curator who published it.
    EXPECT_THAT(seen(), ElementsAre("a", "", "a"));
    moderator.call(&Api::setModerationState, id, ModerationStatus::Approved, "fine");
    EXPECT_THAT(seen(), ElementsAre("a", "a", "a"));
    moderator.call(&Api::rejectLevel, id);
    EXPECT_THAT(seen(), ElementsAre("", "", ""));
    EXPECT_EQ(bob.refusal(&Api::getItem, id), NotFound);

    const std::string prizeCopy = moderator.publish(ann.level("p")).id;
    EXPECT_EQ(ann.refusal(&Api::deleteItem, prizeCopy), std::nullopt);
}

TEST_P(Catalog, ALevelAwaitingReviewIsGivenOnlyToItsCreatorAndCurators) {
    const Device ann = player("Ann"), bob = player("Bob"), moderator = curator();
    admin->setSetting("waitForModeration", "1");
    const std::string id = ann.publish(ann.level("a")).id;
    const auto fetched = [&](const Device& device) {
        return device.call(&Api::getItems, std::vector<std::string>{id}).size() == 1 &&
               !device.refusal(&Api::getItem, id).has_value();
    };
    EXPECT_EQ(bob.refusal(&Api::getItem, id), NotFound);
    EXPECT_EQ(bob.refusal(&Api::reportItem, id, "", 1), NotFound);
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_THAT((std::vector{fetched(ann), fetched(bob), fetched(moderator)}), ElementsAre(true, false, true));
    moderator.call(&Api::setModerationState, id, ModerationStatus::Approved, "");
    EXPECT_TRUE(fetched(bob));
}

TEST_P(Catalog, NewIdsCannotBeWorkedOut) {
    // A second service that is made and used in the same way must hand out other ids.
    const TempFolder other;
    const auto idsOf = [](const Device& device) {
        return std::vector{device.id, device.entity.id, device.publish(device.level("a")).id};
    };
    const Device twin = signedIn(service::connectEmbedded(other / "service.db", clock, folder.path()), "device of Ann");
    twin.call(&Api::setDisplayName, "Ann");
    const auto ids = idsOf(twin), again = idsOf(player("Ann"));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_NE(ids[i], again[i]);
        EXPECT_EQ(again[i].size(), 16u);
    }
}

TEST_P(Catalog, PostingHasASwitchAndADailyLimit) {
    const Device ann = player("Ann");
    admin->setSetting("dailyPostLimit", "2");
    ann.publish(ann.level("a"));
    ann.publish(ann.level("b"));
    EXPECT_EQ(ann.refusal(&Api::createItem, ann.level("c")), LimitReached);
    // 25 hours reach the next day from any time of day. The post of c is then the first of two, so
    // d is refused by the switch and not by the limit.
    clock.advance(25h);
    ann.publish(ann.level("c"));
    admin->setSetting("postingAllowed", "0");
    EXPECT_EQ(ann.refusal(&Api::createItem, ann.level("d")), Forbidden);
}

TEST(DailyLimit, FollowsTheLocalDayButNotAWanderingTimeZone) {
    const TempFolder folder;
    // Each call reopens the same database, so the count must come from the file. With offset 12
    // the posts fall at 22:00 and 23:00 of one local day and at midnight of the next. With offset
    // 11 midnight is 13:00 UTC, so a plain count since midnight would miss the post made at 12:00
    // UTC; the last post is refused all the same.
    const auto postAt = [&](std::chrono::hours utc, std::chrono::hours offset) {
        const ManualClock clock(makeDate(2026, 3, 10) + utc, offset);
        service::Admin(folder / "db", clock).setSetting("dailyPostLimit", "1");
        const Device ann = signedIn(service::connectEmbedded(folder / "db", clock), "phone");
        return ann.refusal(&Api::createItem, ann.level("a"));
    };
    EXPECT_EQ(postAt(10h, 12h), std::nullopt);
    EXPECT_EQ(postAt(11h, 12h), LimitReached);
    EXPECT_EQ(postAt(12h, 12h), std::nullopt);
    EXPECT_EQ(postAt(13h, 11h), LimitReached);
}

} // namespace pinvale::test
