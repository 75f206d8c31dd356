#include <gtest/gtest.h>

#include <algorithm>

#include "app/Components.h"
#include "core/DI.h"
#include "map/IMapMediator.h"
#include "profile/ProfileManager.h"
#include "profile/managers/GameProgressManager.h"
#include "support/EngineTest.h"
#include "support/TestConf.h"
#include "tutorial/TutorialMediator.h"

namespace ottra::tutorial {
namespace {

/// Keeps the hooks pushed on it, as the map's controller does.
class MapMediator final : public map::IMapMediator, public Lifetime {
public:
    const map::dOnStartLevel& OnStartLevel() const override { return _onStartLevel; }
    const Event<>& OnMapStartCompleted() const override { return _onMapStartCompleted; }
    void PushMapMediatorBehaviourModifier(map::IMapMediatorBehaviourModifier* modifier) override {
        modifiers.push_back(modifier);
    }
    void PopMapMediatorBehaviourModifier(map::IMapMediatorBehaviourModifier* modifier) override {
        std::erase(modifiers, modifier);
    }

    void CompleteStart() { _onMapStartCompleted.Raise(); }

    std::vector<map::IMapMediatorBehaviourModifier*> modifiers;

private:
    map::dOnStartLevel _onStartLevel;
    Event<> _onMapStartCompleted;
};

/// The map's lesson mediator with the player's real profile and the game's own lesson layouts.
class MediatorTest : public test::EngineTest {
protected:
    MediatorTest() : EngineTest(app::RegisterComponents) {
        DI::Bind<profile::IProfile>(_profiles.LocalProfile());
        DI::Bind(Ref(&_profiles));
        DI::Bind<map::IMapMediator>(Ref<map::IMapMediator>(&_map));
        DI::Bind<conf::IConf>(_conf);
        DI::Bind(Ref(&_progress));
        Build(R"(<object from="kit/Services"/>)");
    }
    ~MediatorTest() override { DI::UnBindAll(); }

    Ref<TutorialMediator> StartMap() {
        const Ref<TutorialMediator> mediator =
            Build(R"(<object name="Tutorial" from="tutorial/Tutorial"><TutorialMediator enviroment="MAP"/></object>)")
                .GetComponent<TutorialMediator>();
        RunFrames();
        return mediator;
    }

    void Pass(eTutotrial lesson) {
        const auto transaction = _profiles.CreateSaveTransaction(false);
        transaction.Tutorial().GetStage(lesson)->SetPassCount(1);
    }

    std::shared_ptr<conf::Conf> _conf = test::MakeConf();
    profile::ProfileManager _profiles{_conf};
    profile::GameProgressManager _progress;
    MapMediator _map;
};

TEST_F(MediatorTest, OnTheMapTheLevelsWhoseLessonsHaveNotPassedAreOfferedWithoutBoosts) {
    const Ref<TutorialMediator> mediator = StartMap();
    ASSERT_EQ(_map.modifiers.size(), 1U);
    map::IMapMediatorBehaviourModifier& hook = *_map.modifiers[0];
    for (const int level : {15, 22, 33, 53, 73, 93, 108, 128, 169}) {
        EXPECT_TRUE(hook.ForcedOpenWindowWithoutBoosts(level)) << "level " << level;
    }
    for (const int level : {1, 5, 32, 34}) {
        EXPECT_FALSE(hook.ForcedOpenWindowWithoutBoosts(level)) << "level " << level;
    }
    // The game scene's lessons give their levels, but only the map's own are kept here.
    for (const ITutorialStage* stage : mediator->Tutorials()) {
        EXPECT_THAT(stage->Enviroment(), testing::Contains(eTutorialEnviroment::MAP)) << ToString(stage->Tutotrial());
    }
    EXPECT_FALSE(hook.IsDisableAutoOpenWindow(33));
    EXPECT_TRUE(hook.IsDisableAutoOpenWindow(6)) << "The first building's lesson holds level 6's popup back";

    mediator->Object().Destroy();
    RunFrames();
    EXPECT_TRUE(_map.modifiers.empty());
}

TEST_F(MediatorTest, WhileALessonShowsTheMapOpensNoStartPopupByItself) {
    // A start popup over a lesson's lock area would leave the player nothing to tap.
    if (const auto transaction = _profiles.CreateSaveTransaction(false)) {
        transaction.GameProgress().SetMaxOpenedLevelId(7);
        transaction.GameProgress().ChangeCurrentLevel(6);
    }
    StartMap();
    ASSERT_EQ(_map.modifiers.size(), 1U);
    map::IMapMediatorBehaviourModifier& hook = *_map.modifiers[0];
    EXPECT_FALSE(hook.IsDisableAutoOpenWindow(7));

    _map.CompleteStart();  // Level 6's building lesson begins.
    RunFrames(2);
    EXPECT_TRUE(hook.IsDisableAutoOpenWindow(7));
}

TEST_F(MediatorTest, ALessonThatHasPassedNoLongerHoldsBackItsLevelsBoosts) {
    Pass(eTutotrial::TUTORIAL_15_SCROLL_TABLE);
    StartMap();
    ASSERT_EQ(_map.modifiers.size(), 1U);
    EXPECT_FALSE(_map.modifiers[0]->ForcedOpenWindowWithoutBoosts(33));
}

}  // namespace
}  // namespace ottra::tutorial
