/*
 * Plays the boost lessons against a start popup built from markup and a fake player that records
 * the elements a lesson asks for. A test initializes the stage, opens the popup so that its
 * markers register, asks ProcShow whether the lesson wants to run, and shows it on the fake.
 * Calling onClick of the recorded "lock" stands for the player's tap and moves the lesson on.
 * Results are read from the boost counts, the order of clicks and the input lock, the last of
 * which is global and must be free again after Hide.
 */
#include <gmock/gmock.h>

#include "core/DI.h"
#include "engine/layout/CanvasGroup.h"
#include "profile/ProfileManager.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "support/LogCapture.h"
#include "support/TestConf.h"
#include "support/UiTest.h"
#include "tutorial/markers/Components.h"
#include "tutorial/markers/TutorialMarkerManager.h"
#include "tutorial/markers/TutorialMarkerQMButton.h"
#include "tutorial/stages/LessonPlayerFake.h"
#include "tutorial/stages/boosts/BoostStages.h"
#include "ui/InputLock.h"
#include "ui/buttons/QMButton.h"

namespace ottra::tutorial::test {
namespace {

using model::eBoost;
using testing::ElementsAre;

/// The start popup with boosts as its lessons see it: marked toggles and a marked play button that count their clicks.
class BoostLessonsTest : public ottra::test::UiTest {
protected:
    BoostLessonsTest() : UiTest(RegisterMarkerComponents), _profiles(ottra::test::MakeConf()) {
        DI::Bind<ITutorialMarkerManager>(_markers);
        DI::Bind<ITutorialMarkerManagerForMarkers>(_markers);
        DI::Bind<profile::IProfile>(_profiles.LocalProfile());
        // The profile manager and the goods are bound by reference to members of the fixture,
        // which keeps owning them.
        DI::Bind(Ref(&_profiles));
        DI::Bind(Ref(&_goods));
        _host = Show(R"(<object name="Overlay"><CanvasGroup/></object>)").GetComponent<CanvasGroup>().Get();
    }

    // This body runs before the members are destroyed, so no binding outlives the object it refers
    // to.
    ~BoostLessonsTest() override { DI::UnBindAll(); }

    /// Opens the popup with the toggles named, each on its own button, and a play button unless told otherwise.
    void OpenPopup(const std::vector<std::string>& toggles, bool hasPlay = true) {
        std::string xml = R"(<object name="Popup" stretch="both">)";
        // Toggles stand 300 apart from x -300 on, wider than their 200, so two of them are at -300
        // and 0 and do not overlap.
        float x = -300;
        for (const std::string& toggle : toggles) {
            // The toggle's string is both the object's name and the marker's type, so it must be a
            // valid marker type.
            xml += fmt::format(R"(<object name="{0}" at="{1} 100" size="200 210"><Image/><QMButton/>
                <TutorialMarkerQMButton type="{0}"/></object>)",
                               toggle, x);
            x += 300;
        }
        if (hasPlay) {
            // Here name and type differ: the tests address this button as "Play".
            xml += R"(<object name="Play" at="0 -300" size="420 136"><Image/><QMButton/>
                <TutorialMarkerQMButton type="LEVEL_START_WINDOW_PLAY_BTN"/></object>)";
        }
        SceneObject& popup = Show(xml + "</object>");
        // Buttons can be looked up only once the popup has been built, hence a second pass over
        // the names.
        for (const std::string& name : toggles) {
            CountClicks(popup, name);
        }
        if (hasPlay) {
            CountClicks(popup, "Play");
        }
    }

    void CountClicks(SceneObject& popup, const std::string& name) {
        const Ref<QMButton> button = popup.FindChild(name)->GetComponent<QMButton>();
        // The name is captured by value, because the callback outlives this call and its
        // parameter.
        button->OnClick().Subscribe(&_clicked, [this, name] { _clicked.names.push_back(name); });
        _buttons[name] = button->GetComponent<TutorialMarkerQMButton>();
    }

    int Boosts(eBoost boost) const { return _goods.GetBoost(boost)->Value(); }

    /// The marker of that button, as the overlay's elements follow it.
    Ref<ITutorialMarkerQMButton> Marker(const std::string& name) {
        // The name must be one that OpenPopup has seen, since operator[] would add an empty entry
        // for any other.
        return Ref<ITutorialMarkerQMButton>(_buttons[name].Get());
    }

    // One list for all buttons, so that a test can check the order of clicks across them. It is a
    // Lifetime to own the subscriptions.
    struct Clicks : Lifetime {
        std::vector<std::string> names;
    };

    std::shared_ptr<TutorialMarkerManager> _markers = std::make_shared<TutorialMarkerManager>();
    profile::ProfileManager _profiles;
    profile::VirtualGoodsManager _goods;
    Component* _host = nullptr;
    Clicks _clicked;
    std::map<std::string, Ref<TutorialMarkerQMButton>> _buttons;
};

TEST_F(BoostLessonsTest, AStageGivesAMissingBoostThenPressesItsToggleAndPlayForThePlayer) {
    TutorialStage_13_BoostScissors stage;
    // Comes before the popup, because the registry does not repeat earlier markers to a listener
    // that joins later.
    stage.Init();
    OpenPopup({"LEVEL_START_WINDOW_BOOST_CUT", "LEVEL_START_WINDOW_BOOST_WINDMILL"});
    ASSERT_TRUE(stage.ProcShow());
    ASSERT_EQ(Boosts(eBoost::CUT), 0);

    LessonPlayerFake player(*_host);
    stage.Show(&player);
    // The lesson needs a boost to demonstrate, so it gives one of its own kind, from 0 to 1, and
    // leaves the other kind alone.
    EXPECT_EQ(Boosts(eBoost::CUT), 1);
    EXPECT_EQ(Boosts(eBoost::WIND_MILL), 0);
    EXPECT_FALSE(InputLock::IsKeyInputEnabled()) << "The back key would close the popup under the lesson";
    const Ref<ITutorialMarkerQMButton> cut = Marker("LEVEL_START_WINDOW_BOOST_CUT");
    EXPECT_EQ(player.Find("dark").followed, cut);
    EXPECT_EQ(player.Find("hand").followed, cut);
    EXPECT_EQ(player.Find("hand").state, static_cast<int>(AnimatedHand::eState::LEFT));
    // No position: the hint stays where its template stands, unlike the elements that follow the
    // toggle.
    EXPECT_FALSE(player.Find("HintText_13").pos);
    ElementRecord& toggleTap = player.Find("lock");
    EXPECT_EQ(toggleTap.followed, cut);
    // The tap area takes the button's size as drawn, with the scale of its parents included.
    EXPECT_EQ(toggleTap.buttonSize, _buttons["LEVEL_START_WINDOW_BOOST_CUT"]->RealRectSize());

    // The lesson passes the tap on to the real toggle and goes straight to its second step, so the
    // records have to be looked up again below.
    toggleTap.onClick();
    EXPECT_THAT(_clicked.names, ElementsAre("LEVEL_START_WINDOW_BOOST_CUT"));
    const Ref<ITutorialMarkerQMButton> play = Marker("Play");
    EXPECT_EQ(player.Find("dark").followed, play);
    EXPECT_EQ(player.Find("hand").state, static_cast<int>(AnimatedHand::eState::RIGHT));
    EXPECT_EQ(player.Shown().size(), 4U) << "The first step's elements fade out";
    EXPECT_TRUE(stage.IsBusy());

    // This is a new record, now over the play button. Its tap ends the lesson, which stops being
    // busy before anyone calls Hide.
    player.Find("lock").onClick();
    EXPECT_THAT(_clicked.names, ElementsAre("LEVEL_START_WINDOW_BOOST_CUT", "Play"));
    EXPECT_FALSE(stage.IsBusy());
    stage.Hide();
    EXPECT_TRUE(InputLock::IsKeyInputEnabled());
    stage.Destroy();
}

TEST_F(BoostLessonsTest, APlayerWhoOwnsTheBoostGetsNoMore) {
    // Stored goods can be changed only through a transaction. It ends with this block, before the
    // lesson reads the count. Without one the increase is skipped and the check for 2 fails.
    if (const auto transaction = _profiles.CreateSaveTransaction(false)) {
        _goods.GetWritable(transaction).GetBoost(eBoost::WILD_CARDS)->Increase(2);
    }
    TutorialStage_16_Boost3JokerCards stage;
    stage.Init();
    OpenPopup({"LEVEL_START_WINDOW_BOOST_WILD_CARDS"});
    ASSERT_TRUE(stage.ProcShow());
    LessonPlayerFake player(*_host);
    stage.Show(&player);
    // Still 2 and not 3: the gift depends on having none.
    EXPECT_EQ(Boosts(eBoost::WILD_CARDS), 2);
    stage.Destroy();
}

TEST_F(BoostLessonsTest, TheWindMillsFirstTapAreaStaysWhereTheToggleBegan) {
    TutorialStage_14_BoostFan stage;
    stage.Init();
    OpenPopup({"LEVEL_START_WINDOW_BOOST_WINDMILL"});
    ASSERT_TRUE(stage.ProcShow());
    LessonPlayerFake player(*_host);
    stage.Show(&player);
    const ElementRecord& tap = player.Find("lock");
    // The tap area gets a fixed position, the toggle's at the moment of showing, while the dark
    // area follows the marker.
    EXPECT_FALSE(tap.followed);
    EXPECT_EQ(tap.pos, Marker("LEVEL_START_WINDOW_BOOST_WINDMILL")->Pos());
    EXPECT_EQ(player.Find("dark").followed, Marker("LEVEL_START_WINDOW_BOOST_WINDMILL"));
    stage.Destroy();
}

TEST_F(BoostLessonsTest, WithoutAPlayButtonTheStageEndsAtOnceAndReleasesTheBackKey) {
    TutorialStage_13_BoostScissors stage;
    stage.Init();
    OpenPopup({"LEVEL_START_WINDOW_BOOST_CUT"}, false);
    // The toggle alone is enough for the lesson to be requested; the lack of a play button is
    // noticed only in Show.
    ASSERT_TRUE(stage.ProcShow());
    LessonPlayerFake player(*_host);
    const ottra::test::LogCapture log;
    stage.Show(&player);
    EXPECT_FALSE(stage.IsBusy());
    EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr("_play == null")));
    EXPECT_TRUE(player.Shown().empty());
    // The gift is held back too, so a lesson that cannot run does not hand out a boost.
    EXPECT_EQ(Boosts(eBoost::CUT), 0);
    stage.Hide();
    EXPECT_TRUE(InputLock::IsKeyInputEnabled());
    stage.Destroy();
}

TEST_F(BoostLessonsTest, AStageIsRequestedOnlyByItsOwnToggle) {
    TutorialStage_13_BoostScissors stage;
    stage.Init();
    // Two other toggles open the popup without the scissors' own, so markers do arrive but none of
    // them may request this lesson.
    OpenPopup({"LEVEL_START_WINDOW_BOOST_WINDMILL", "LEVEL_START_WINDOW_BOOST_WILD_CARDS"});
    EXPECT_FALSE(stage.ProcShow());
    stage.Destroy();
}

}  // namespace
}  // namespace ottra::tutorial::test
