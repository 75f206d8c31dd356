/*
 * Plays the profile synchronisation through whole client runs, first against the real server code
 * with its state in a temporary folder, then against scripted replies that the real server would
 * not give. The usual course is to start an `Installation`, wait for its first "answered" or
 * "time-out", earn coins, wait for the save to end and compare the purse with the server's copy.
 * Captured log lines serve as a second witness, counting uploads, logins and warnings.
 */
#include <gmock/gmock.h>

#include "backend/Installation.h"
#include "backend/ScriptedBackend.h"
#include "crypto/Zip.h"
#include "server/Server.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace ottra::backend {
namespace {

using namespace scripted;
using testing::ElementsAre;
using testing::IsEmpty;
using eSyncResult = SyncProfileResult::eSyncResult;

class ProfileSyncTest : public testing::Test {
protected:
    /// Another installation leaves that many coins with the server.
    void SaveElsewhere(int coins) {
        Installation elsewhere(_server->SettingsFile());
        elsewhere.StartSync();
        elsewhere.purse.Earn(coins);
        ASSERT_TRUE(elsewhere.RunUntilSaved());
    }

    int CoinsAtServer() const { return Json::parse(_server->ProfileOf(1).value()).at("coins"); }

    // Declared before the server so that the folder exists first and is removed last. A second
    // server on the same path carries on with the first one's profiles.
    test::TempFolder _state;
    std::optional<server::Server> _server{server::ServerOptions{_state.Path()}};
    test::LogCapture _log;
};

TEST_F(ProfileSyncTest, OfManySavesDuringAnUploadOnlyTheLastIsSent) {
    Installation game(_server->SettingsFile());
    game.StartSync();
    ASSERT_TRUE(game.RunUntilNoted("answered"));
    // No frame runs inside the loop, so the first save is still under way when the other three
    // come. Two uploads are expected: that first one, and one with the final 40 coins.
    for (int i = 0; i < 4; ++i) {
        game.purse.Earn(10);
    }
    ASSERT_TRUE(game.RunUntilSaved());
    EXPECT_EQ(CoinsAtServer(), 40);
    EXPECT_THAT(_log.All(), testing::Contains("Nimbra.send: SAVE_PROFILE").Times(2));
    EXPECT_EQ(game.sync.UserId(), 1u);
}

TEST_F(ProfileSyncTest, ProgressMadeOfflineGoesUpWhenTheServerAppears) {
    const std::filesystem::path settings = _server->SettingsFile();
    // The port has to be read before the server goes, because the client will keep looking for it
    // there.
    const int port = _server->Port();
    _server.reset();

    Installation game(settings);
    game.purse.Earn(5);
    game.StartSync();
    ASSERT_TRUE(game.RunUntilNoted("time-out"));
    // The wait for a first answer is given up after about two seconds; the save itself stays
    // pending and goes up later with 5 + 1 coins.
    EXPECT_NEAR(Time::Now(), 2, 0.1);
    game.purse.Earn(1);

    _server.emplace(server::ServerOptions{_state.Path(), port});
    ASSERT_TRUE(game.RunUntilSaved());
    EXPECT_EQ(CoinsAtServer(), 6);
}

TEST_F(ProfileSyncTest, SurvivesAnExpiredTokenALostReplyAndAServerRestart) {
    Installation game(_server->SettingsFile());
    game.StartSync();
    ASSERT_TRUE(game.RunUntilNoted("answered"));

    // The order matters little, but each mishap meets the same running client. In the last one the
    // options, with the old port, are complete before `emplace` destroys the old server.
    const std::function<void()> mishaps[] = {
        [&] { _server->ExpireTokens(); },
        [&] { _server->DropNextReply(); },
        [&] { _server.emplace(server::ServerOptions{_state.Path(), _server->Port()}); },
    };
    for (const auto& mishap : mishaps) {
        mishap();
        game.purse.Earn(1);
        ASSERT_TRUE(game.RunUntilSaved());
        EXPECT_EQ(CoinsAtServer(), game.purse.coins);
    }
    // Once for the start and once more over the three mishaps, so they cost a single further
    // login. Likewise just one of them may surface as a network warning.
    EXPECT_THAT(_log.All(), testing::Contains("Nimbra UserId: 1").Times(2));
    EXPECT_THAT(_log.Warnings(), ElementsAre(testing::StartsWith("Network error: ")));
    // After a lost reply the server may already hold the upload; sending it again must not look
    // like a rival profile.
    EXPECT_FALSE(game.sync.conflict);
}

TEST_F(ProfileSyncTest, EitherAnswerToAConflictLeavesBothCopiesEqual) {
    SaveElsewhere(100);
    // The cloud's turn comes first because it leaves 100 at the server, so the second round meets
    // the same pair of 7 and 100. The other way round the server would already hold 7.
    for (const bool takesCloud : {true, false}) {
        Installation game(_server->SettingsFile());
        game.purse.Earn(7);
        game.StartSync();
        ASSERT_TRUE(game.RunUntilNoted("answered"));
        // A copy, since the conflict that follows the next upload may replace the one in `sync`.
        const ProfileConflict<int> conflict = game.sync.conflict.value();
        EXPECT_EQ(std::pair(*conflict.localProfile, *conflict.cloudProfile), std::pair(7, 100));

        game.purse.Earn(0);  // Its reply, another conflict, must not pass for the end of this one.
        takesCloud ? conflict.UseCloudProfile() : conflict.UseLocalProfile();
        ASSERT_TRUE(game.RunUntilNoted(takesCloud ? "reboot" : "unlock"));
        EXPECT_EQ(game.purse.coins, takesCloud ? 100 : 7);
        EXPECT_EQ(CoinsAtServer(), game.purse.coins);
    }
    EXPECT_THAT(_log.Warnings(), IsEmpty());
}

TEST(ProfileSyncOffline, WithoutAnAddressNothingIsSentOrReported) {
    const test::LogCapture log;
    Installation game({});
    game.StartSync();
    game.purse.Earn(1);
    game.RunSeconds(10);
    // The synchronisation gives up waiting once and stays quiet for the rest of the ten seconds.
    EXPECT_THAT(game.sync.notes, ElementsAre("time-out"));
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

// By default a well-formed conflict with 9 coins at revision 3; the tests spoil one part at a
// time.
SyncProfileResult Conflict(std::optional<Bytes> profile = Zip::ZipData(AsBytes(R"({"coins":9})")),
                           std::optional<std::uint64_t> revision = 3) {
    return {.result = eSyncResult::CONFLICT_FOUND_PROFILE, .revision = revision, .profile = std::move(profile)};
}

TEST(ProfileSyncFaults, AnUnusableFirstReplyEndsTheWaitButOffersNoConflict) {
    // In order: a message of the wrong type, no profile, bytes that do not unpack, JSON that is no
    // purse, and no revision. Each must end the wait with one warning.
    const Answer answers[] = {
        Success(BoolResult{true}),
        Success(Conflict(std::nullopt)),
        Success(Conflict(ToBytes("not gzip"))),
        Success(Conflict(Zip::ZipData(AsBytes("[1]")))),
        Success(Conflict(Conflict().profile, std::nullopt)),
    };
    for (const Answer& answer : answers) {
        const test::LogCapture log;
        const test::ScriptedServer server({answer});
        Installation game({}, std::make_shared<Login>(server.Address()));
        game.StartSync();
        ASSERT_TRUE(game.RunUntilNoted("answered"));
        EXPECT_FALSE(game.sync.conflict);
        EXPECT_EQ(log.Warnings().size(), 1u);
    }
}

TEST(ProfileSyncFaults, InputIsFreedWhenTheConcludingUploadCanNeverBeAnswered) {
    // The reply to the upload is an HTTP error, a success without a message, or a message of the
    // wrong type.
    for (const Answer& answer :
         {Answer{.status = 500}, Sealed(eResultTypeServerSide::SUCCESS, std::nullopt), Success(BoolResult{true})}) {
        for (const bool failsBeforeTheChoice : {false, true}) {
            const test::ScriptedServer server({Success(Conflict()), answer});
            Installation game({}, std::make_shared<Login>(server.Address()));
            game.StartSync();
            ASSERT_TRUE(game.RunUntilNoted("answered"));
            // Here the upload fails while the player is still choosing. The later choice must
            // unlock the input all the same, although the requests may have stopped by then.
            if (failsBeforeTheChoice) {
                game.purse.Earn(1);
                ASSERT_TRUE(game.RunUntil([&] { return game.requests.IsStopped() || !game.sync.IsSaveInProcess(); }));
            }
            game.sync.conflict.value().UseLocalProfile();
            EXPECT_TRUE(game.RunUntilNoted("unlock"));
        }
    }
}

TEST(SocialProfileSync, TakesTheBackendsCopyAndReportsALoginElsewhere) {
    struct Behaviour final : SocialProfileSync {
        std::string SocialId() const override { return "friend"; }
        void OnLoginFromAnotherDevice() override { isDisplaced = true; }
        bool isDisplaced = false;
    };
    // The same 9 coins, but as a success: the purse must take them over without a choice being
    // offered. The second scripted reply is a conflict, which this kind of synchronisation reports
    // as a login elsewhere.
    SyncProfileResult loaded = Conflict();
    loaded.result = eSyncResult::SUCCESS;
    const test::ScriptedServer server({Success(loaded), Success(Conflict())});
    Installation game({}, std::make_shared<Login>(server.Address()));

    Behaviour sync;
    sync.Init(&game.purse, &game.requests, [] {}, nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return game.purse.coins == 9; }));
    EXPECT_FALSE(sync.isDisplaced);
    game.purse.Earn(1);
    EXPECT_TRUE(game.RunUntil([&] { return sync.isDisplaced; }));
}

}  // namespace
}  // namespace ottra::backend
