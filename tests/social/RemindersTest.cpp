/*
 * Checks which local reminders are scheduled when the player leaves the game, and that they depend
 * on the settings, the texts and the harvest. The fixture loads a small scene, binds the services
 * and starts the notification components. Leave and Return send the focus messages that trigger
 * the work. Leave also turns the schedule into lines such as "86400 Come back", so a test compares
 * seconds and text together.
 */
#include <gmock/gmock.h>

#include "app/Components.h"
#include "core/RealTimeSystem.h"
#include "core/notifications/LocalNotificationsManager.h"
#include "core/notifications/NotificationCenter.h"
#include "museum/HarvestingManager.h"
#include "profile/managers/GameProgressManager.h"
#include "social/ConcreteNotifications.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestConf.h"

namespace ottra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* SCENE = R"(
    <scene>
      <object name="Services"><RealTimeSystemSimple/></object>
      <object name="Reminders"><NotificationCenter/><LocalNotificationsManager/><ConcreteNotifications/></object>
    </scene>)";

class RemindersTest : public test::EngineTest, public Lifetime {
protected:
    explicit RemindersTest(std::string retentionTexts = "text:string \n Come back")
        : EngineTest(app::RegisterComponents) {
        ProvideScene("Reminders", SCENE);
        // The scene is loaded before the bindings because the clock bound below is a component in
        // it.
        LoadScene("Reminders");
        const auto conf = test::MakeConf({{"notif_retention_days", "days:int \n 1 \n 3 \n 7"},
                                          {"notif_retention_texts", std::move(retentionTexts)},
                                          {"notif_harvesting_texts", "text:string \n Coins wait"}});
        _profiles = std::make_shared<profile::ProfileManager>(conf);
        DI::Bind<conf::IConf>(conf);
        DI::Bind<profile::IProfile>(_profiles->LocalProfile());
        DI::Bind<IRealTimeSystem>(RealTimeSystemSimple::Inst());
        DI::Bind(_profiles);
        DI::Bind<profile::IGameProgressManager>(std::make_shared<profile::GameProgressManager>());
        DI::Bind<profile::IHarvestingManager>(_harvest);
        ConcreteNotifications::Inst()->Init();
        LocalNotificationsManager::Inst()->Init();
    }
    // One test has already unbound everything by the time this runs, so a second call must do no
    // harm.
    ~RemindersTest() override { DI::UnBindAll(); }

    /// The reminders due after the player leaves, as seconds from now and texts.
    std::vector<std::string> Leave() {
        Send(platform::FocusChanged{false});
        std::vector<std::string> due;
        // The same clock that the game uses, so the differences come out as whole seconds.
        const DateTime now = RealTimeSystemSimple::Inst()->Time();
        for (const auto& reminder : SceneObject::Find("Reminders")->GetComponent<NotificationCenter>()->Scheduled()) {
            due.push_back(fmt::format("{} {}", (reminder.deliveryTime - now).TotalSeconds(), reminder.text));
        }
        return due;
    }
    void Return() { Send(platform::FocusChanged{true}); }
    /// The harvest ready so many seconds from now.
    void HarvestIn(double seconds) {
        const auto transaction = _profiles->CreateSaveTransaction(false);
        // The stored time lies 3600 seconds before the harvest is ready. For 60.5 seconds from now
        // it is 3539.5 seconds ago.
        transaction.Harvesting().SetTime(RealTimeSystemSimple::Inst()->TimeUtc() - TimeSpan::FromSeconds(3600) +
                                         TimeSpan::FromSeconds(seconds));
    }

    std::shared_ptr<profile::ProfileManager> _profiles;
    std::shared_ptr<museum::HarvestingManager> _harvest = std::make_shared<museum::HarvestingManager>();
};

// Days 1, 3 and 7 of 86400 seconds each give 86400, 259200 and 604800. A harvest 3600.4 seconds
// away is announced at 3600, after the retention reminders in the list, and one only half a second
// away gets no reminder.
TEST_F(RemindersTest, LeavingSchedulesTheRetentionDaysAndTheHarvestAndReturningWithdrawsThem) {
    EXPECT_THAT(Leave(), ElementsAre("86400 Come back", "259200 Come back", "604800 Come back"));
    Return();
    HarvestIn(3600.4);
    EXPECT_THAT(Leave(), ElementsAre("86400 Come back", "259200 Come back", "604800 Come back", "3600 Coins wait"));
    Return();
    HarvestIn(0.5);
    EXPECT_EQ(Leave().size(), 3);
    Return();

    // With the setting at 0 the three retention reminders are gone as well.
    _platform.settings.SetInt(ConcreteNotifications::SETTING, 0);
    EXPECT_THAT(Leave(), IsEmpty());
}

class NoRetentionTextsTest : public RemindersTest {
protected:
    // Only the column's heading is left, without a row of text under it.
    NoRetentionTextsTest() : RemindersTest("text:string") {}
};

TEST_F(NoRetentionTextsTest, AnEmptyTextListLeavesOutItsKindOnly) {
    const test::LogCapture log;
    HarvestIn(60.5);
    EXPECT_THAT(Leave(), ElementsAre("60 Coins wait"));
    EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr("no retention texts")));
}

// Losing focus with nothing bound has to pass quietly, as can happen while the game is being taken
// down.
TEST_F(RemindersTest, WithoutItsServicesLeavingSchedulesNothing) {
    DI::UnBindAll();
    EXPECT_THAT(Leave(), IsEmpty());
}

}  // namespace
}  // namespace ottra
