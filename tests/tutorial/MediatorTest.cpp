/*
 * Runs the real lesson mediator, profile and lesson layouts against small fakes for the map, the
 * undo button, the undo seller and the game model. A test builds the map's or a level's mediator,
 * raises an event or builds a marked button that a lesson waits for, and steps some frames. It
 * then reads the outcome from the active lessons, the overlays in the scene and the pass counts in
 * the profile. The parts meet through DI, so the fixture binds its members before a mediator is
 * built and unbinds them before they are destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Components.h"
#include "core/DI.h"
#include "game/IViewModelWrapper.h"
#include "game/managers/IGameUndoManager.h"
#include "game/view/hud/IUndoBtn.h"
#include "map/IMapMediator.h"
#include "model/engine/EventManager.h"
#include "profile/ProfileManager.h"
#include "profile/managers/GameProgressManager.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/ModelStandIn.h"
#include "support/TestConf.h"
#include "tutorial/TutorialMediator.h"
#include "tutorial/markers/TutorialMarkerManager.h"
#include "tutorial/player/TutorialPlayer.h"
#include "ui/InputLock.h"
#include "ui/buttons/QMButton.h"

namespace ottra::tutorial {
namespace {

/// Keeps the hooks pushed on it, as the map's controller does.
class MapMediator final : public map::IMapMediator, public Lifetime {
public:
    const map::dOnStartLevel& OnStartLevel() const override { return _onStartLevel; }
    const Event<>& OnMapStartCompleted() const override { return _onMapStartCompleted; }
    void PushMapMediatorBehaviourModifier(map::IMapMediatorBehaviourModifier* modifier) override {
        // The pointer is kept without ownership, so whoever pushes a hook has to pop it before the
        // hook dies.
        modifiers.push_back(modifier);
    }
    void PopMapMediatorBehaviourModifier(map::IMapMediatorBehaviourModifier* modifier) override {
        std::erase(modifiers, modifier);
    }

    // Lets a test choose the moment the map reports itself ready, which is when a waiting map
    // lesson may begin.
    void CompleteStart() { _onMapStartCompleted.Raise(); }

    std::vector<map::IMapMediatorBehaviourModifier*> modifiers;

private:
    map::dOnStartLevel _onStartLevel;
    Event<> _onMapStartCompleted;
};

struct UndoButton final : Lifetime, game::IUndoBtn {
    Vec2 Pos() const override { return {600, -300}; }
    void Disable() override {}
    Vec2 Size() const override { return {150, 150}; }
    // Only counts the click and takes no turn back, so the seller's state stays as the test set
    // it.
    void Click() override { ++clicks; }
    void SetClickHandler(std::function<void()> /*handler*/) override {}

    int clicks = 0;
};

/// Whether there is a turn to take back, as the level's undo seller tells it.
struct UndoSeller final : Lifetime, game::IGameUndoManager {
    int FreeCount() const override { return 1; }
    int Cost() const override { return 0; }
    bool IsAvailable() const override { return isAvailable; }
    const Event<>& OnUpdateState() const override { return _onUpdateState; }
    const Event<>& OnUse() const override { return _onUse; }
    void Use() override {}

    // Tests set this directly and raise no OnUpdateState, so a lesson sees the change only by
    // asking again.
    bool isAvailable = false;

private:
    Event<> _onUpdateState;
    Event<> _onUse;
};

/// The map's lesson mediator with the player's real profile and the game's own lesson layouts.
class MediatorTest : public test::EngineTest {
protected:
    MediatorTest() : EngineTest(app::RegisterComponents) {
        // The members are already built when this body runs, so they can be bound here. The kit's
        // services are built last, with the bindings in place.
        DI::Bind<profile::IProfile>(_profiles.LocalProfile());
        DI::Bind(Ref(&_profiles));
        DI::Bind(Ref(&_goods));
        DI::Bind<map::IMapMediator>(Ref<map::IMapMediator>(&_map));
        DI::Bind<conf::IConf>(_conf);
        DI::Bind<profile::IGameProgressManager>(Ref(&_progress));
        DI::Bind<ITutorialMarkerManager>(_markers);
        DI::Bind<ITutorialMarkerManagerForMarkers>(_markers);
        Build(R"(<object from="kit/Services"/>)");
    }
    // The members are destroyed after this body, so the bindings that point at them have to go
    // first.
    ~MediatorTest() override { DI::UnBindAll(); }

    /// A level's mediator on level `level`, with the combo and wild-card lessons behind the player.
    Ref<TutorialMediator> StartLevel(int level) {
        // The transaction lives only inside the if, so it has ended before Pass opens its own.
        if (const auto transaction = _profiles.CreateSaveTransaction(false)) {
            transaction.GameProgress().SetMaxOpenedLevelId(level);
            transaction.GameProgress().ChangeCurrentLevel(level);
        }
        Pass(eTutotrial::TUTORIAL_9_COMBO);
        Pass(eTutotrial::TUTORIAL_10_JOKER);
        DI::Bind(_conf);
        // Only a level has a model, an undo button and an undo seller, so they are bound here and
        // not in the constructor; StartMap does without them.
        DI::Bind<game::IViewModelWrapper>(Ref<game::IViewModelWrapper>(&_model));
        DI::Bind<game::IUndoBtn>(Ref<game::IUndoBtn>(&_undo));
        DI::Bind<game::IGameUndoManager>(Ref<game::IGameUndoManager>(&_undoSeller));
        const Ref<TutorialMediator> mediator =
            Build(R"(<object name="Tutorial" from="tutorial/Tutorial"><TutorialMediator enviroment="LEVEL"/></object>)")
                .GetComponent<TutorialMediator>();
        RunFrames();
        return mediator;
    }

    Ref<TutorialMediator> StartMap() {
        const Ref<TutorialMediator> mediator =
            Build(R"(<object name="Tutorial" from="tutorial/Tutorial"><TutorialMediator enviroment="MAP"/></object>)")
                .GetComponent<TutorialMediator>();
        RunFrames();
        return mediator;
    }

    /// The start popup with boosts as far as the scissors lesson sees it: its cut toggle, and its play button if asked.
    void OpenBoostPopup(bool hasPlay) {
        std::string xml = R"(<object name="Popup">)";
        if (hasPlay) {
            xml += R"(<object name="Play" size="420 136"><Image/><QMButton/>
                <TutorialMarkerQMButton type="LEVEL_START_WINDOW_PLAY_BTN"/></object>)";
        }
        xml += R"(<object name="Cut" size="200 210"><Image/><QMButton/>
            <TutorialMarkerQMButton type="LEVEL_START_WINDOW_BOOST_CUT"/></object></object>)";
        Build(xml);
    }

    /// The overlays over the popups now, and those under them.
    static std::size_t TopOverlays() {
        // Counts the players present in the scene. One that is fading out is still among them
        // after its lesson has left TutorialsActive, so the two counts can differ.
        return SceneObject::Find("Top")->GetComponentsInChildren<TutorialPlayer>().size();
    }
    static std::size_t BottomOverlays() {
        return SceneObject::Find("Bottom")->GetComponentsInChildren<TutorialPlayer>().size();
    }

    int PassCount(eTutotrial lesson) const { return _profiles.Profile().Tutorial().GetStage(lesson)->PassCount(); }

    // Writes a single pass straight into the profile without showing the lesson. The tests call it
    // before they build the mediator.
    void Pass(eTutotrial lesson) {
        const auto transaction = _profiles.CreateSaveTransaction(false);
        transaction.Tutorial().GetStage(lesson)->SetPassCount(1);
    }

    // Declared ahead of _profiles, which is built from it.
    std::shared_ptr<conf::Conf> _conf = test::MakeConf();
    profile::ProfileManager _profiles{_conf};
    profile::VirtualGoodsManager _goods;
    MapMediator _map;
    profile::GameProgressManager _progress;
    test::ModelStandIn _model;
    UndoButton _undo;
    UndoSeller _undoSeller;
    std::shared_ptr<TutorialMarkerManager> _markers = std::make_shared<TutorialMarkerManager>();
};

TEST_F(MediatorTest, OnTheMapTheLevelsWhoseLessonsHaveNotPassedAreOfferedWithoutBoosts) {
    const Ref<TutorialMediator> mediator = StartMap();
    ASSERT_EQ(_map.modifiers.size(), 1U);
    map::IMapMediatorBehaviourModifier& hook = *_map.modifiers[0];
    for (const int level : {15, 22, 33, 53, 73, 93, 108, 128, 169}) {
        EXPECT_TRUE(hook.ForcedOpenWindowWithoutBoosts(level)) << "level " << level;
    }
    // Levels 32 and 34 stand on either side of 33, so a match on anything looser than the exact
    // level would fail here.
    for (const int level : {1, 5, 32, 34}) {
        EXPECT_FALSE(hook.ForcedOpenWindowWithoutBoosts(level)) << "level " << level;
    }
    // The game scene's lessons give their levels, but only the map's own are kept here.
    for (const ITutorialStage* stage : mediator->Tutorials()) {
        EXPECT_THAT(stage->Enviroment(), testing::Contains(eTutorialEnviroment::MAP)) << ToString(stage->Tutotrial());
    }
    EXPECT_FALSE(hook.IsDisableAutoOpenWindow(33));
    EXPECT_TRUE(hook.IsDisableAutoOpenWindow(6)) << "The first building's lesson holds level 6's popup back";

    // The hook must not be used from here on, as the mediator that pushed it is going away; the
    // next frame lets it pop the hook.
    mediator->Object().Destroy();
    RunFrames();
    EXPECT_TRUE(_map.modifiers.empty());
}

TEST_F(MediatorTest, WhileALessonShowsTheMapOpensNoStartPopupByItself) {
    // The player stands on level 6, which has a lesson waiting, with 7 open as well. Level 7 has
    // none, so its answer turns from false to true only because a lesson is showing.
    if (const auto transaction = _profiles.CreateSaveTransaction(false)) {
        transaction.GameProgress().SetMaxOpenedLevelId(7);
        transaction.GameProgress().ChangeCurrentLevel(6);
    }
    const Ref<TutorialMediator> mediator = StartMap();
    ASSERT_EQ(_map.modifiers.size(), 1U);
    map::IMapMediatorBehaviourModifier& hook = *_map.modifiers[0];
    EXPECT_FALSE(hook.IsDisableAutoOpenWindow(7)) << "With no lesson showing only a lesson's own level is held back";

    _map.CompleteStart();  // Level 6's building lesson begins.
    RunFrames(2);
    ASSERT_EQ(mediator->TutorialsActive().size(), 1U);
    EXPECT_TRUE(hook.IsDisableAutoOpenWindow(6));
    EXPECT_TRUE(hook.IsDisableAutoOpenWindow(7)) << "A showing lesson holds back every start popup";
}

TEST_F(MediatorTest, ALessonThatHasPassedNoLongerHoldsBackItsLevelsBoosts) {
    Pass(eTutotrial::TUTORIAL_15_SCROLL_TABLE);
    StartMap();
    ASSERT_EQ(_map.modifiers.size(), 1U);
    EXPECT_FALSE(_map.modifiers[0]->ForcedOpenWindowWithoutBoosts(33));
}

TEST_F(MediatorTest, ALessonAskedForAgainAsItEndsShowsAgainOnlyOnceItsShowingIsCounted) {
    const Ref<TutorialMediator> mediator = StartLevel(3);
    const auto showings = [&mediator] { return mediator->TutorialsActive().size(); };
    // Drawing while a card fitted brings the undo lesson, which any tap ends here; it shows beside other lessons.
    _model.events.OnCardTakenMissed.Raise(nullptr);
    RunFrames(30);
    ASSERT_EQ(showings(), 1U);
    // Another such draw while it shows, and then the tap that ends the first showing.
    _model.events.OnCardTakenMissed.Raise(nullptr);
    // The press alone ends the showing. The release waits until after the loop, so no further
    // press can end the second showing while it is being watched.
    Press({100, 100});
    std::size_t most = showings();
    // Stays at -1 if the overlap is never caught, which tells that case apart from a pass count of
    // 0.
    int passesAtSecond = -1;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        most = std::max(most, showings());
        // One active lesson with two overlays means the second showing has begun while the first
        // still fades. The active count alone would not do, as it was 1 during the first showing
        // too. Only the first such frame is recorded, when the count should be 1: the first
        // showing is in and the second is not.
        if (passesAtSecond < 0 && showings() == 1 && BottomOverlays() == 2) {
            passesAtSecond = PassCount(eTutotrial::TUTORIAL_3_UNDO);
        }
    }
    Release({100, 100});
    EXPECT_EQ(most, 1U) << "Two showings at once";
    EXPECT_EQ(passesAtSecond, 1) << "The second showing began once the first was counted, as the first faded out";
    EXPECT_EQ(showings(), 1U) << "The second request was kept";
    // A fresh tap ends the second showing, and the frames after it give its overlay time to leave,
    // so the count reaches 2 and no overlay remains.
    Tap({100, 100});
    RunFrames(30);
    EXPECT_EQ(PassCount(eTutotrial::TUTORIAL_3_UNDO), 2);
    EXPECT_EQ(BottomOverlays(), 0U);
}

TEST_F(MediatorTest, OnAnUndoLevelTheUndoLessonWaitsForAPressThatCanUndo) {
    const Ref<TutorialMediator> mediator = StartLevel(5);
    _model.events.OnCardTakenMissed.Raise(nullptr);
    RunFrames(30);
    ASSERT_EQ(mediator->TutorialsActive().size(), 1U);
    const Ref<SceneObject> area = SceneObject::Find("LockArea");
    ASSERT_TRUE(area);
    const Ref<QMButton> button = area->FindDescendant("Button")->GetComponent<QMButton>();
    ASSERT_TRUE(button);

    // The click goes straight to the lesson's button, so the result hangs on the seller's answer
    // and not on where a tap would land.
    button->ForcedSendClick();  // The drawn card is still on its way: nothing to take back yet.
    RunFrames(30);
    EXPECT_EQ(_undo.clicks, 0) << "A press then would pay for an undo that never comes";
    EXPECT_EQ(mediator->TutorialsActive().size(), 1U);

    _undoSeller.isAvailable = true;
    // The same click as before, with only the seller's answer changed, now reaches the undo button
    // once and ends the lesson.
    button->ForcedSendClick();
    RunFrames(30);
    EXPECT_EQ(_undo.clicks, 1);
    EXPECT_TRUE(mediator->TutorialsActive().empty()) << "Without the undo's turn, only the shop came up";
    // On level 3, in the test above, each showing of this same lesson adds a pass.
    EXPECT_EQ(PassCount(eTutotrial::TUTORIAL_3_UNDO), 0) << "Level 5 does not count it";
}

TEST_F(MediatorTest, AScreenThatEndsMidLessonCountsItAndLeavesNoLockAndNoListenerBehind) {
    const Ref<TutorialMediator> mediator = StartMap();
    const test::LogCapture log;
    OpenBoostPopup(true);
    RunFrames(10);
    ASSERT_EQ(TopOverlays(), 1U);
    ASSERT_FALSE(InputLock::IsKeyInputEnabled()) << "The lesson holds the back key while it points";
    ASSERT_TRUE(_markers->OnAddMarker().HasSubscribers());

    // Destroys the tutorial object by the name StartMap gave it. The popup and its marked buttons
    // stay, so the lesson ends because its own screen goes and not because its target does.
    SceneObject::Find("Tutorial")->Destroy();
    RunFrames();
    EXPECT_TRUE(InputLock::IsKeyInputEnabled());
    // The interrupted scissors lesson counts as passed although the player never finished it,
    // while the fan lesson gains nothing from the same teardown.
    EXPECT_EQ(PassCount(eTutotrial::TUTORIAL_13_BOOST_SCISSORS), 1);
    EXPECT_EQ(PassCount(eTutotrial::TUTORIAL_14_BOOST_FAN), 0);
    // Every lesson that listened has let go, those still waiting as well as the one that showed.
    EXPECT_FALSE(_markers->OnAddMarker().HasSubscribers());
    EXPECT_FALSE(_markers->OnRemoveMarker().HasSubscribers());
    EXPECT_FALSE(_map.OnMapStartCompleted().HasSubscribers());
}

}  // namespace
}  // namespace ottra::tutorial
