/*
 * Pins down the stored form of the profile and how its parts read it back. The first tests cover
 * the single values and collections, which keep numbers as strings; the fixture then builds a
 * whole Profile from small tables. Reading is forgiving about missing members and strict about
 * wrong types, and a failed read can leave part of the document applied. The remaining tests
 * follow the takeover of earlier data and the rules inside single parts, such as best stars and
 * video limits.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/Platform.h"
#include "profile/Profile.h"
#include "support/TestConf.h"

namespace ottra::profile {
namespace {

using model::eCardFace;
using testing::ElementsAre;

// Tells whether a newly made value accepts the document; the value itself is dropped.
template <class Container>
bool Reads(const char* json) {
    return Container().Deserialize(Json::parse(json));
}

// Lists the stars in the order the levels are stored, so a position stands for a level number: the
// first entry is level 1.
std::vector<int> Stars(const GameProgressProfile& progress) {
    std::vector<int> stars;
    for (const CompletedLevel* level : progress.CompletedLevels()) {
        stars.push_back(level->StarsCount());
    }
    return stars;
}

TEST(Obfus, NumbersAreStringsAndAFailedReadChangesNothing) {
    ObfusInt number(5);
    // A bare number, a fraction, plain text, one more than the largest 32-bit int, and null.
    for (const char* bad : {"12", R"("12.0")", R"("abc")", R"("2147483648")", "null"}) {
        EXPECT_FALSE(number.Deserialize(Json::parse(bad))) << bad;
    }
    EXPECT_EQ(number.Serialize(), "5");
    // The text becomes a JSON string directly, without parsing. Spaces around the number are
    // accepted.
    EXPECT_TRUE(number.Deserialize(" -12 "));
    EXPECT_EQ(number.Value(), -12);
    number.ResetToDefault();
    // The default is the value given at construction, not zero.
    EXPECT_EQ(number.Value(), 5);

    EXPECT_FALSE(Reads<ObfusBool>(R"("true")"));
    EXPECT_FALSE(Reads<ObfusUInt>(R"("-1")"));
    EXPECT_FALSE(Reads<ObfusTime>(R"("-1")"));
    // One tick above the largest time allowed; the line below is that largest one.
    EXPECT_FALSE(Reads<ObfusTime>(R"("3155378976000000000")"));
    EXPECT_TRUE(Reads<ObfusTime>(R"("3155378975999999999")"));
    EXPECT_EQ(ObfusULong(18446744073709551615u).Serialize(), "18446744073709551615");
    EXPECT_EQ(ObfusFloat(1.0f / 3).Serialize(), "0.3333333");
}

TEST(Obfus, CollectionsKeepWhatCameBeforeAFailure) {
    ObfusArr<ObfusInt> list;
    // The first entry stays, the second stops the reading and the third is not reached. The object
    // tried next is refused without clearing the list.
    EXPECT_FALSE(list.Deserialize(Json::parse(R"(["1", "x", "3"])")));
    EXPECT_FALSE(list.Deserialize(Json::object()));
    EXPECT_EQ(WriteJson(list.Serialize()), R"(["1"])");

    ObfusMap<ObfusInt> map;
    // "y" holds a bare number and fails without leaving an entry, while "z" stays.
    EXPECT_FALSE(map.Deserialize(Json::parse(R"({"z": "1", "y": 2})")));
    map.Set("a", 3);
    map["z"].SetValue(4);
    // Keys keep the order in which they were added, so "z" comes before "a", and changing a value
    // does not move it.
    EXPECT_EQ(WriteJson(map.Serialize()), R"({"z":"4","a":"3"})");
    EXPECT_EQ(*map.Keys().begin(), "z");
}

class ProfileTest : public testing::Test {
protected:
    // Declared before _profile, whose construction reads the clock. Starting at second 1 tells
    // times taken from the clock, ending in 8010000000, from the fixed ones, ending in 8000000000.
    platform::Platform _platform{{.startTime = DateTime::FromUnixSeconds(1)}};
    // The goods count from 1 to 10, so two mixed-up members would show in the layout test.
    std::shared_ptr<conf::Conf> _conf = test::MakeConf({
        {"chapters", "id:int|end:int \n 1|2 \n 2|4 \n 3|6"},
        {"chapter_2", "id:string \n Mill \n Inn"},
        {"ad_global", "key:string:unique|value:int \n minutes_between_reward_videos|60 \n available_reward_videos|2"},
        {"default_virtual_goods", R"(key:string|value:int
            gold|1
            pearls|2
            free_undo|3
            free_wilds|4
            free_cards|5
            boost_cut|6
            boost_wind_mill|7
            boost_wild_cadrs|8
            free_rounds|9
            double_credits|10)"},
    });
    Profile _profile{_conf};
};

TEST_F(ProfileTest, ANewProfileHasTheStoredLayout) {
    Json json = _profile.Serialize();
    EXPECT_EQ(json["_tutorial"].size(), 26);
    // Position and name do not run together: index 23 holds number 22. The order has to be
    // checked, not derived from the names.
    EXPECT_EQ(std::next(json["_tutorial"].begin(), 23).key(), "TUTORIAL_22_BUILDING");
    // Replaces the 26 entries by the content of one, which keeps the expected document short.
    json["_tutorial"] = Json(json["_tutorial"]["TUTORIAL_25_DOVE"]);
    EXPECT_EQ(json, Json::parse(R"({
        "_revision": "0", "_isShowIntro": false, "_isShowGDPR": false, "_isRestored": false, "_isRestoredGold": false,
        "_isGameMigratedFromLevelProgressToGameProgress": false, "_isGameLogVersionChecked": false, "_isPayer": false,
        "_virtualGoods": {"_gold": "1", "_pearls": "2", "_freeUndo": "3", "_freeWilds": "4", "_freeCards": "5",
            "_boostCut": "6", "_boostWindMill": "7", "_boostWildCards": "8", "_freeRounds": "9", "_doubleCredits": "10",
            "_doubleCreditsUsed": "0"},
        "_levelProgress": {"_levellvlStartCounter": "0", "_completedLevels": [],
            "_currentLevel": {"_levelId": "1", "_state": "0", "_starsCount": "-1"}},
        "_facebook": {"_receivedReward": false},
        "_tutorial": {"_passCount": "0"},
        "_difficulty": {"_mainChainDisplacementForDifficultySystem": "0", "_levelGamesForDifficultySystem": []},
        "_chapters": {"_completedLastId": "0", "_currentChapter": {"_chapterId": "1"}},
        "_museum": {"_boughtItems": [], "_isFirstWindowShowed": false},
        "_goldenCards": {"_cards": [], "_levelStartCount": "0"},
        "_harvesting": {"_time": "621355968000000000", "_bonusTime": "621355968000000000"},
        "_wheels": {"_completedWheels": []},
        "_ad": {"_lastVideosDate": []},
        "_sessionProfile": {"_sessionNumber": "0", "_firstSessionTime": "621355968010000000"},
        "_subscription": {"_transactionId": "", "_packageId": "", "_isActive": false},
        "_offer": {"_isWorked": false, "_isActive": false, "_lifeToDt": "621355968010000000", "_offerType": "",
            "_isSpecialOfferWorked": false},
        "_gameProgressProfile": {"_levelStartCounter": "0", "_maxOpenedLevelId": "1", "_completedLevels": [],
            "_currentLevel": {"_levelId": "1", "_state": "0", "_starsCount": "-1"},
            "_builtBuildingsInCurrentChapter": [], "_currentChapterId": "1"},
        "_addCardsDifficulty": {"_goldSuccessChainCompleted": false, "_freeSuccessChainCompleted": false},
        "_gameLog": {"_firstGameVer": "1.4.5", "_takenRewards": []}})"));
}

TEST_F(ProfileTest, AReadStopsAtTheFirstBadMemberAndKeepsMissingOnes) {
    // The profile reads in its own member order, not the document's: the revision comes first and
    // is kept, the payer flag has the wrong type and stops it, and the gold is never reached
    // although it stands first in the text.
    EXPECT_FALSE(_profile.Deserialize(
        Json::parse(R"({"_virtualGoods": {"_gold": "50"}, "_isPayer": "true", "_revision": "7"})")));
    EXPECT_EQ(_profile.Revision(), 7);
    EXPECT_EQ(_profile.VirtualGoods().Gold(), 1);
    EXPECT_EQ(_profile.Serialize()["_isGameLogVersionChecked"], false);

    // Unknown members are ignored and missing ones keep their values. A read that succeeds also
    // sets the version check flag, which the failed one left alone.
    EXPECT_TRUE(_profile.Deserialize(Json::parse(R"({"unknown": 1})")));
    EXPECT_EQ(_profile.Revision(), 7);
    EXPECT_EQ(_profile.Serialize()["_isGameLogVersionChecked"], true);
}

TEST_F(ProfileTest, TheEarlierLayoutIsTakenOverOnce) {
    const Json old = Json::parse(R"({"_levelProgress": {"_levellvlStartCounter": "9",
        "_completedLevels": [{"_starsCount": "3"}, {"_starsCount": "1"}, {"_starsCount": "2"}]}})");
    ASSERT_TRUE(_profile.Deserialize(old));
    // Reads back its own output, which still holds the earlier data. The takeover must not run
    // again and change the progress.
    ASSERT_TRUE(_profile.Deserialize(_profile.Serialize()));

    const GameProgressProfile& progress = _profile.GameProgress();
    EXPECT_THAT(Stars(progress), ElementsAre(3, 1, 2));
    // Three finished levels make level 3 the current one. It lies in chapter 2, which covers 3 to
    // 4, and that chapter's buildings count as built.
    EXPECT_EQ(progress.CurrentLevel().LevelId(), 3);
    EXPECT_EQ(progress.MaxOpenedLevelId(), 3);
    EXPECT_EQ(progress.CurrentChapterId(), 2);
    EXPECT_THAT(progress.BuiltBuildingsInCurrentChapter(), ElementsAre("Mill", "Inn"));
    EXPECT_EQ(progress.LevelStartCounter(), 9);
}

TEST_F(ProfileTest, ProgressWithoutAFirstVersionCountsAsOlder) {
    for (const auto& [level, version] : {std::pair{"1", "1.4.5"}, {"2", "1.4.3"}}) {
        // Needed in each round, because a read keeps whatever the document does not mention.
        _profile.ResetToDefault();
        // Neither document names a first version. With nothing opened beyond level 1 the default
        // 1.4.5 stays; an opened level 2 gives 1.4.3.
        ASSERT_TRUE(_profile.Deserialize({{"_gameProgressProfile", {{"_maxOpenedLevelId", level}}}}));
        EXPECT_EQ(_profile.GameLog().FirstGameVersion(), version);
    }
}

TEST_F(ProfileTest, EachLevelKeepsItsBestStars) {
    GameProgressProfile progress;
    // Level 4 comes before 2 and 3, which are filled in with 0 stars. Its second result, 1, does
    // not lower the 2, while level 1 rises from 1 to 3. Level 0 is ignored, as numbers start at 1.
    for (const auto& [level, stars] : {std::pair{1, 1}, {4, 2}, {4, 1}, {1, 3}, {0, 3}}) {
        progress.ChangeCurrentLevel(level);
        progress.CompleteCurrentLevel(stars);
        progress.MoveCurrentLevelToCompleted();
    }
    EXPECT_THAT(Stars(progress), ElementsAre(3, 0, 0, 2));
    EXPECT_EQ(progress.TryGetCompletedLevel(0), nullptr);
    EXPECT_EQ(progress.TryGetCompletedLevel(5), nullptr);
}

TEST_F(ProfileTest, RewardedVideosAreRationedOverASlidingWindow) {
    AdProfile ads(_conf->AD());
    // Two videos are allowed within 60 minutes and one is shown every 30. A second before minute
    // 60 both count and none is available; at minute 60 the first has expired and the third can be
    // shown.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ads.IsRewardVideoAvailable());
        ads.ShowRewardVideo();
        _platform.virtualClock->Skip(30 * 60 - 1);
        EXPECT_EQ(ads.IsRewardVideoAvailable(), i == 0);
        _platform.virtualClock->Skip(1);
    }
    // Three were shown, but the expired one is no longer stored.
    EXPECT_EQ(ads.Serialize()["_lastVideosDate"].size(), 2);
}

TEST_F(ProfileTest, GoldenCardsSkipUnknownCodesAndGoOneAtATime) {
    GoldenCardsProfile golden;
    ASSERT_TRUE(golden.Deserialize(Json::parse(R"({"_cards": ["K", "?", "10", "K"]})")));
    const std::vector<eCardFace> before = golden.Cards();
    // The unknown "?" is left out of the cards but stays in the stored list, so saving does not
    // lose it.
    ASSERT_EQ(before.size(), 3);
    // Removes the first K and leaves the second. The 10 is then added at the end, next to the one
    // already there.
    golden.RemoveCard(before[0]);
    golden.AddCard(before[1]);
    EXPECT_EQ(WriteJson(golden.Serialize()["_cards"]), R"(["?","10","K","10"])");
}

}  // namespace
}  // namespace ottra::profile
