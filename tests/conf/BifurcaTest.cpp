/*
 * Drives the split-test client against a scripted server: fetching the player's groups, storing
 * them in the settings, and sending reports as GET-style targets whose exact text is compared. The
 * fixture fixes device id, version, project and start time, so these can appear literally in the
 * expectations. No service address is set until `Serve` is called, which leaves the client without
 * a service in tests that skip it. Waiting is done by running frames, because replies arrive
 * between them.
 */
#include <gmock/gmock.h>

#include "base/Text.h"
#include "conf/ab/Bifurca.h"
#include "conf/ab/BifurcaHelper.h"
#include "conf/ab/BifurcaManager.h"
#include "support/LogCapture.h"
#include "support/ScriptedServer.h"
#include "support/ServicesTest.h"
#include "support/TestConf.h"

namespace ottra::conf {
namespace {

using test::ScriptedServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class BifurcaTest : public test::ServicesTest {
protected:
    BifurcaTest() : ServicesTest({.startTime = DateTime::FromDate(2024, 3, 1, 23)}) {
        _platform.device.uniqueId = "U";
        _platform.device.applicationVersion = "V";
        _platform.deployment.Set("ab_project", "P");
    }

    void Serve(std::vector<ScriptedServer::Reply> replies) {
        _server.emplace(std::move(replies));
        _platform.deployment.Set("ab_server", _server->Address());
    }

    void Fetch(BifurcaManager& manager) {
        // Compares with the count before the call, so `Fetch` also works after earlier
        // completions.
        const int before = _completions;
        manager.TryToInit([this] { ++_completions; });
        ASSERT_TRUE(RunUntil([&] { return _completions > before; }));
    }

    /// Every request so far, without the project's path.
    std::vector<std::string> Sent() {
        // Waits for open requests to finish, otherwise reports still on their way would be missing
        // from the list.
        EXPECT_TRUE(RunUntil([&] { return !_platform.http.IsBusy(); }));
        std::vector<std::string> targets;
        for (const auto& request : _server->Requests()) {
            targets.push_back(ReplaceAll(request.target, "/backend/projects/P/", ""));
        }
        return targets;
    }

    std::optional<ScriptedServer> _server;
    int _completions = 0;
};

TEST_F(BifurcaTest, GroupsAreStoredAndReportsFollow) {
    Serve({{.body = R"({"price": "dear"})"}});
    // Comes before the groups are known and must send nothing; the list below has no request for
    // it.
    Bifurca::Inst()->Impression();
    BifurcaManager manager;
    EXPECT_TRUE(manager.IsUserWithoutAnyBifurcaData());
    Fetch(manager);
    EXPECT_TRUE(manager.IsDataReceived());
    // A fresh manager finds the groups in the settings.
    EXPECT_FALSE(BifurcaManager().IsUserWithoutAnyBifurcaData());
    EXPECT_EQ(_platform.settings.GetString("AB_TEST_PROF"), R"({"price":"dear"})");

    Bifurca::Inst()->IAPAndroid(Decimal::FromDouble(5), "a b", "c&d=é", "t+#");
    Bifurca::Inst()->SubscriptionIOS(Decimal::FromDouble(4.99), 7, "R");
    // One purchase makes two reports: a conversion that counts 1, and a numeric one with the
    // amount of 250.
    BifurcaHelper::Inst().SpendGold(250, profile::eConsDecCategory::UNDO);
    // Compared without order, since the reports are not awaited one by one. Amounts always show
    // two decimals here, and reserved characters are escaped byte by byte.
    EXPECT_THAT(Sent(),
                UnorderedElementsAre(
                    "params?uid=U&version=V",
                    "inapps?uid=U&amount=5.00&packageName=a%20b&productId=c%26d%3D%C3%A9&token=t%2B%23&version=V",
                    "subscriptions?uid=U&amount=4.99&periodDays=7&receiptData=R&version=V",
                    "metric?uid=U&type=conversion&value=1&name=UNDO&category=GOLD&version=V",
                    "metric?uid=U&type=numeric&value=250&name=UNDO&category=GOLD_BY_AMOUNT&version=V"));
    // Passes the five-second limit, which must not complete the start a second time.
    RunSeconds(6);
    EXPECT_EQ(_completions, 1);
}

TEST_F(BifurcaTest, ALateReplyCountsOnlyFromTheNextStart) {
    Serve({{.body = R"({"price": "dear"})"}});
    BifurcaManager manager;
    std::optional<bool> isSuccess;
    manager.TryToInit([&] { isSuccess = manager.IsDataReceived(); });
    // At this speed a frame of 0.0125 seconds already covers five.
    Time::SetScale(400);  // The five seconds pass within a frame, before any reply can.
    RunFrames(1);
    Time::SetScale(1);
    EXPECT_EQ(isSuccess, false);

    ASSERT_TRUE(RunUntil([&] { return _platform.settings.HasKey("AB_TEST_PROF"); }));
    // The groups are stored by now, yet this run keeps to its start without them: the report is
    // dropped and the fetch stays the single request.
    Bifurca::Inst()->Impression();
    EXPECT_FALSE(manager.IsDataReceived());
    EXPECT_EQ(Sent().size(), 1);
}

TEST_F(BifurcaTest, AReportIsTriedFiveTimesAndItsSecretsAreNeverLogged) {
    Serve({{.status = 500, .headers = {{"Error", "busy"}}}});
    const test::LogCapture log;
    Bifurca::Inst()->EnableLogging();
    Bifurca::Inst()->IAPAndroid(Decimal(), "p", "i", "secret");
    Bifurca::Inst()->IAPIOS(Decimal(), "secret");
    // Two reports with five tries each give ten warnings. The three further seconds would reveal
    // an eleventh try.
    ASSERT_TRUE(RunUntil([&] { return log.Warnings().size() == 10; }));
    RunSeconds(3);
    EXPECT_EQ(Sent().size(), 10);
    // The secret is the value before the version and must be masked, while the server's own error
    // text is kept.
    EXPECT_THAT(log.Warnings(), testing::Each(testing::EndsWith("=***&version=V]: busy")));
}

TEST_F(BifurcaTest, WithoutAServiceTheStartGoesOnAtOnceAndQuietly) {
    const test::LogCapture log;
    BifurcaManager manager;
    manager.TryToInit([this] { ++_completions; });
    // No frame has run, so the callback came from within `TryToInit`.
    EXPECT_EQ(_completions, 1);
    EXPECT_THAT(log.All(), testing::IsEmpty());
}

TEST_F(BifurcaTest, PlayersFromBeforeTheTestsAreOld) {
    const std::int64_t began = DateTime::FromDate(2021, 4, 28).Ticks();
    // The limit itself still counts as old, one tick later does not, and unreadable text is
    // treated as new.
    for (const auto& [stored, isOld] :
         {std::pair{std::to_string(began), true}, {std::to_string(began + 1), false}, {"x", false}}) {
        _platform.settings.SetString("KV_ANALYTICS_FIRST_SESSION", stored);
        EXPECT_EQ(BifurcaManager().IsOldUser(), isOld) << stored;
    }
}

TEST_F(BifurcaTest, RetentionCountsCalendarDaysAndReportsEachOnce) {
    Serve({{}});
    DI::Bind<profile::IProfile>(std::make_shared<profile::Profile>(test::MakeConf()));
    Bifurca::Inst()->EnableLogging();
    // The clock starts at 23:00. Two hours later it is the next calendar day, which reports
    // `ret_1`; one hour more is the same day and stays silent, and so does the day after.
    for (const int hours : {0, 2, 1, 24}) {
        _platform.virtualClock->Skip(hours * 3600);
        BifurcaHelper::Inst().ProcRetention();
    }
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr("type=conversion&value=1&name=ret_1&category=RETENTION")));
}

}  // namespace
}  // namespace ottra::conf
