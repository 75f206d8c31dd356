/*
 * Opens the system windows one by one and works them as a player would, by tapping named nodes of
 * the popup on top. The outcome is read from that popup's texts and switches, from the list of
 * open popups and from `_answers`, where the windows' callbacks leave their results. Windows open,
 * close and change over time, so a test lets them settle before it judges the outcome. Two tests
 * need no window and call static functions for the user id and the scroll position.
 */
#include <gmock/gmock.h>

#include "engine/text/Label.h"
#include "platform/Platform.h"
#include "social/ISocialManagers.h"
#include "support/TestConf.h"
#include "ui/buttons/ToggleButton.h"
#include "windows/PopupTest.h"
#include "windows/system/GameRulesWindow.h"
#include "windows/system/NoticeWindows.h"
#include "windows/system/ProgressWindows.h"
#include "windows/system/SettingsWindow.h"

namespace ottra::windows::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A social account whose login answers as the test says.
class Social final : public managers::IFacebookManager, public Lifetime {
public:
    bool IsConnected() const override { return false; }
    bool IsRewardReceived() const override { return true; }
    // Answers inside the call and reads the flag at that moment, so a test can change the outcome
    // between two taps.
    void LogIn(std::function<void(bool)> clbk) override { clbk(isLoginSuccessful); }
    void LogOut() override {}
    void GetProfilePicture(std::function<void(const SpritePtr&)> /*clbk*/) override {}
    const Event<>& OnConnected() const override { return onConnected; }

    bool isLoginSuccessful = false;
    Event<> onConnected;
};

class SystemPopupsTest : public PopupTest {
protected:
    // Looks only in the popup on top, so one that has opened over the settings must be closed
    // before a row can be asked for.
    bool SwitchOnTop(std::string_view row) const {
        return FindOnTop(std::string(row) + "/Switch")->GetComponent<ToggleButton>()->IsActive();
    }
};

TEST(SettingsWindowUserId, IsTheIdsBytesLeastSignificantFirst) {
    EXPECT_EQ(SettingsWindow::FormatUserId(1), "ID: 0100000000000000");
    // 258 is 0x0102: the low byte 02 is written first, then 01, then six zero bytes.
    EXPECT_EQ(SettingsWindow::FormatUserId(258), "ID: 0201000000000000");
    EXPECT_EQ(SettingsWindow::FormatUserId(0x0102030405060708), "ID: 0807060504030201");
}

TEST(GameRulesWindowScroll, GoesOneViewAtATimeAndStopsAtTheEnds) {
    // One view is 400 / 1000 = 0.4 of the content. 0.1 - 0.4 falls below the start and gives 0,
    // 0.9 + 0.4 runs past the end and gives 1, and 0.5 + 0.4 stays inside at 0.9.
    EXPECT_FLOAT_EQ(GameRulesWindow::ScrollTarget(0.1f, 400, 1000, -1), 0);
    EXPECT_FLOAT_EQ(GameRulesWindow::ScrollTarget(0.9f, 400, 1000, 1), 1);
    EXPECT_FLOAT_EQ(GameRulesWindow::ScrollTarget(0.5f, 400, 1000, 1), 0.9f);
}

TEST_F(SystemPopupsTest, TheRemindersSwitchFollowsTheStoredChoice) {
    SettingsWindow::Create(Note<SettingsWindow::eResult>());
    Settle();
    EXPECT_TRUE(SwitchOnTop("Reminders"));
    TapOnTop("Reminders/Switch");
    // The fallback is 1, so a 0 here can only come from a value that the tap has stored.
    EXPECT_EQ(_platform.settings.GetInt(SettingsWindow::NOTIFICATIONS_KEY, 1), 0);
    TapOnTop("Close");
    Settle();

    // A second window has to take its switch from the settings, as nothing of the first one's
    // state is left to show.
    SettingsWindow::Create(Note<SettingsWindow::eResult>());
    Settle();
    EXPECT_FALSE(SwitchOnTop("Reminders"));
    EXPECT_FALSE(FindOnTop("Restore")->IsActiveSelf());
    // One answer for two windows: the second is still open and has not answered.
    EXPECT_THAT(_answers, ElementsAre("CLOSE"));
}

TEST_F(SystemPopupsTest, OnlyASuccessfulLoginIsCelebratedAndSwitchesTheAccountOn) {
    Social social;
    DI::Bind<managers::IFacebookManager>(Ref<managers::IFacebookManager>(&social));
    SettingsWindow::Create(nullptr);
    Settle();
    TapOnTop("Social/Switch");  // On: logs out.
    TapOnTop("Social/Switch");  // Off: logs in, and fails.
    Settle();
    EXPECT_THAT(OpenPopups(), ElementsAre("SettingsWindow"));
    EXPECT_FALSE(SwitchOnTop("Social"));

    social.isLoginSuccessful = true;
    TapOnTop("Social/Switch");
    TapOnTop("Social/Switch");
    Settle();
    EXPECT_THAT(OpenPopups(), ElementsAre("SettingsWindow", "SuccessFBLoginWindow"));
    TapOnTop("Ok");
    Settle();
    EXPECT_TRUE(SwitchOnTop("Social"));
    // The binding refers to a local of this test, so it must go before `social` does.
    DI::UnBindAll();
}

TEST_F(SystemPopupsTest, TheSyncChoiceShowsBothSidesWithGroupedCoins) {
    // The device's level and coins come first, then the online ones. 1234567 is split in threes
    // from the right, while 20 is too short to be split.
    SyncGameWindow::Create({34, 1234567, 51, 20}, Note<SyncGameWindow::eResult>());
    Settle();
    EXPECT_EQ(TextOnTop("Device/Text"), "On this device\nLevel 34, 1 234 567 coins");
    EXPECT_EQ(TextOnTop("Cloud/Text"), "Saved online\nLevel 51, 20 coins");
}

TEST_F(SystemPopupsTest, ARestoreThatIsNotConfirmedStaysOpenUnanswered) {
    RestoreProgressWindow::Create(12, 30, Note<RestoreProgressWindow::eResult>());
    Settle();
    // Choosing a side only opens a question over the window; the texts and buttons used next
    // belong to that question.
    TapOnTop("Past/Use");
    Settle();
    EXPECT_EQ(TextOnTop("Message"), "Go back to level 12 and leave level 30 behind?");
    TapOnTop("No");
    Settle();
    EXPECT_THAT(OpenPopups(), ElementsAre("RestoreProgressWindow"));
    EXPECT_THAT(_answers, IsEmpty());

    // Keeping the current progress is confirmed too, and only the "Yes" sends the answer and
    // closes both popups.
    TapOnTop("Current/Use");
    Settle();
    TapOnTop("Yes");
    Settle();
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_THAT(_answers, ElementsAre("CURRENT"));
}

TEST_F(SystemPopupsTest, EveryClaimBeforeTheUpdatePopupClosesIsHeard) {
    const auto conf = ottra::test::MakeConf(
        {{"game_log", "id:int|min_build_ver:string|coins_reward:int|text:string \n 1|1.0.0|1500|>Lights>Boats"}});
    ThanksForUpdateWindow::Create(conf->GameLog().Log().front(), [this](Vec2) { _answers.emplace_back("claimed"); });
    Settle();
    // Each ">" of the configured text is shown as a sprite tag.
    EXPECT_EQ(TextOnTop("Log"), "<sprite index=0>Lights<sprite index=0>Boats");
    EXPECT_EQ(TextOnTop("Reward/Amount"), "1 500");
    TapOnTop("Claim");
    // Half a second is too short for the popup to close, so the second tap still finds the button
    // and calls the callback again.
    RunSeconds(0.5f);
    TapOnTop("Claim");
    EXPECT_THAT(OpenPopups(), ElementsAre("ThanksForUpdateWindow"));
    Settle();
    EXPECT_THAT(_answers, ElementsAre("claimed", "claimed"));
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

}  // namespace
}  // namespace ottra::windows::test
