/*
 * Drives scene changes frame by frame in a test engine whose scenes are short XML texts. It checks
 * what survives a change, in which frame the old scene goes and the new one comes, and what
 * happens to loads or errors that arrive meanwhile. The fixture starts in "Start", which holds the
 * services, so each test can use their instances at once. Further tests cover resource scenes,
 * duplicate services and the real-time clock.
 */
#include <gmock/gmock.h>

#include "core/Components.h"
#include "core/DIContext.h"
#include "core/QMCore.h"
#include "core/RealTimeSystem.h"
#include "core/loading/Loading.h"
#include "core/loading/SceneLoader.h"
#include "core/loading/ScenesResourcesManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/InputLock.h"

namespace ottra {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

/// Binds the name of its scene.
class NameContext final : public DIContext {
    // Runs for each scene that has a context, so the check also proves that the old binding is
    // gone before a new one is made. Tests read the bound name to learn whose context is current.
    void OnBind() override {
        EXPECT_FALSE(DI::Get<std::string>()) << "The old scene's context is still there";
        Bind(std::make_shared<std::string>(Object().GetScene().Name()));
    }
};

constexpr const char* SERVICES = R"(
    <object name="Core"><QMCore id="1"/>
      <object name="Loader"><SceneLoader/><ScenesResourcesManager/></object>
      <object name="Clock"><RealTimeSystemSimple/></object>
      <object name="Locks"><InputLock lockCanvas="@Layer"/><object name="Layer"/></object>
    </object>)";

class SceneLoaderTest : public test::EngineTest {
protected:
    SceneLoaderTest()
        : EngineTest([](ComponentRegistry& registry) {
              RegisterCoreComponents(registry);
              registry.Add<InputLock>("InputLock");
              registry.Add<NameContext>("NameContext");
          }) {
        // "Start" and "Error" carry both a context and services, "Next" only a context and
        // "Services" only services. After a change to "Next", any service still found must
        // therefore have survived from before.
        const std::string context = R"(<object name="Context"><NameContext/></object>)";
        for (const char* name : {"Start", "Error"}) {
            ProvideScene(name, "<scene>" + context + SERVICES + "</scene>");
        }
        ProvideScene("Next", "<scene>" + context + "</scene>");
        ProvideScene("Services", std::string("<scene>") + SERVICES + "</scene>");
        for (const char* name : {"A", "B", "C"}) {
            ProvideScene(name, "<scene/>");
        }
        LoadScene("Start");
    }

    bool RunUntilScene(const std::string& name) {
        return RunUntil([&] { return _engine.Scenes().Active().Name() == name; }, 1);
    }

    test::LogCapture _log;
};

TEST_F(SceneLoaderTest, AChangeLocksInputKeepsTheServicesAndRefusesASecond) {
    const Ref<SceneLoader> loader = SceneLoader::Inst();
    std::vector<std::string> loaded;
    const auto progress = loader->LoadScene("Next", [&] {
        EXPECT_TRUE(InputLock::IsGuiEnabled());
        // Records the bound name instead of a fixed word, which proves that the new scene's
        // context is in place when the callback runs.
        loaded.push_back(*DI::Get<std::string>());
    });
    // The refused load still returns a progress object, but it stays at 0 and its callback is not
    // called.
    const auto refused = loader->LoadScene("A", [&] { loaded.emplace_back("A"); });
    EXPECT_TRUE(InputLock::IsGuiLockWith("SceneLoader"));

    ASSERT_TRUE(RunUntilScene("Next"));
    // Extra frames give a wrongly accepted second load time to show itself.
    RunFrames(10);
    EXPECT_THAT(loaded, ElementsAre("Next"));
    EXPECT_EQ(progress->pr_Progress(), 1);
    EXPECT_EQ(refused->pr_Progress(), 0);
    EXPECT_TRUE(loader);
    EXPECT_FALSE(_engine.Scenes().Find("Start"));
    EXPECT_THAT(_log.Warnings(), ElementsAre(EndsWith("Attempt to double load the scene")));
}

TEST_F(SceneLoaderTest, TheOldSceneGoesTwoFramesAfterTheLoadIsReadyAndTheNewOneComesTwoFramesLater) {
    const Ref<SceneObject> oldRoot = &*_engine.Scenes().Active().Roots().begin();
    const auto progress = SceneLoader::Inst()->LoadScene("Next");
    // Each is the frame after which it was seen; -1 is the call itself. A destroyed object's `Ref` turns false at
    // the end of that frame.
    std::optional<int> ready, destroyed, active;
    const auto look = [&](int frame) {
        // Each optional is set once, so it keeps the first frame in which its condition held.
        if (!ready && progress->pr_Progress() == 1) {
            ready = frame;
        }
        if (!destroyed && !oldRoot) {
            destroyed = frame;
        }
        if (!active && _engine.Scenes().Active().Name() == "Next") {
            active = frame;
        }
    };
    // Looks before any frame has run, in case the load is ready as soon as the call returns.
    look(-1);
    for (int frame = 0; frame < 60 && !active; ++frame) {
        RunFrames();
        look(frame);
    }
    ASSERT_TRUE(ready && destroyed && active);
    // If the load is ready after frame 3, the old root is gone after frame 5 and "Next" is active
    // after frame 7 at the earliest.
    EXPECT_EQ(*destroyed - *ready, 2);
    EXPECT_GE(*active - *ready, 4);
}

TEST_F(SceneLoaderTest, ALoadAskedForDuringAChangeRunsBeforeTheChangesCallbackAndOnlyTheLastCounts) {
    std::vector<std::string> calls;
    SceneLoader::Inst()->LoadScene("Next", [&] { calls.emplace_back("changed"); });
    // Both requests arrive while the change to "Next" is running, so they wait. "A" replaces "B",
    // whose callback is dropped with it.
    SceneLoader::Inst()->LoadSceneSync("B", [&] { calls.emplace_back("before B"); });
    SceneLoader::Inst()->LoadSceneSync("A", [&] { calls.emplace_back("before A"); });
    RunFrames(2);
    EXPECT_THAT(calls, testing::IsEmpty());

    ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }, 1));
    RunFrames(2);
    // The waiting load's callback comes first, ahead of the one belonging to the change that was
    // already under way.
    EXPECT_THAT(calls, ElementsAre("before A", "changed"));
    EXPECT_EQ(_engine.Scenes().Active().Name(), "A");
}

TEST_F(SceneLoaderTest, AMissingSceneLeavesTheGameAsItWas) {
    // The failure is thrown by the call itself. It must leave neither the input lock nor the
    // loader's busy state behind, or the load of "Next" below would be refused.
    EXPECT_ANY_THROW(SceneLoader::Inst()->LoadScene("Nowhere"));
    EXPECT_TRUE(InputLock::IsGuiEnabled());
    SceneLoader::Inst()->LoadScene("Next");
    EXPECT_TRUE(RunUntilScene("Next"));
}

TEST_F(SceneLoaderTest, AFatalErrorWaitsForTheRunningChangeAndARestartRebuildsTheServices) {
    // The second round repeats everything on the rebuilt services, which shows that a restart
    // leaves them fully usable.
    for (int round = 0; round < 2; ++round) {
        const Ref<RealTimeSystemSimple> clock = RealTimeSystemSimple::Inst();
        bool hasChanged = false;
        SceneLoader::Inst()->LoadScene("Next", [&] { hasChanged = true; });
        ErrorManager::Error(ErrorNoConnection{});
        ErrorManager::Error(ErrorSaveLoadProfile{});
        ASSERT_TRUE(RunUntilScene("Error"));
        EXPECT_TRUE(hasChanged);
        // The services from before the error are destroyed by now, although the "Error" scene
        // brings a set of its own.
        EXPECT_FALSE(clock);
        EXPECT_EQ(ErrorContext::Inst().LastError()->DisplayText(), "Error #105");

        RunFrames(2);
        Loading::ReloadGame();
        ASSERT_TRUE(RunUntilScene("Start"));
        RunFrames(2);
        EXPECT_TRUE(QMCore::IsInstanceExist(1));
        EXPECT_TRUE(RealTimeSystemSimple::Inst());
    }
}

TEST_F(SceneLoaderTest, ASecondSetOfServicesGivesWayToTheFirst) {
    const Ref<RealTimeSystemSimple> clock = RealTimeSystemSimple::Inst();
    LoadScene("Services");
    RunFrames(2);
    EXPECT_EQ(RealTimeSystemSimple::Inst(), clock);
    EXPECT_EQ(QMCore::GetInstance(1)->Object().GetComponentsInChildren<RealTimeSystemSimple>().size(), 1u);
    // The second core has the same id and removes itself with everything below it, leaving its
    // scene empty. The surviving core is not among this scene's roots.
    EXPECT_TRUE(_engine.Scenes().Active().Roots().empty());
}

TEST_F(SceneLoaderTest, ResourceScenesFollowWhatIsNeeded) {
    const Ref<ScenesResourcesManager> resources = ScenesResourcesManager::Inst();
    resources->SetNeededResourceScenes({"A", "B"});
    // Replaces the earlier request while it may still be loading: "A" has to go, "B" stays and "C"
    // is added.
    resources->SetNeededResourceScenes({"B", "C"});
    EXPECT_TRUE(RunUntil([&] { return resources->pr_Progress() == 0.5f; }, 1));
    EXPECT_TRUE(RunUntil([&] { return resources->pr_IsDone(); }, 1));
    EXPECT_FALSE(_engine.Scenes().Find("A"));
    EXPECT_TRUE(_engine.Scenes().Find("B") && _engine.Scenes().Find("C"));
}

TEST_F(SceneLoaderTest, TheClockTicksOnceForAJumpAndNotAtAllWhenSetBack) {
    int ticks = 0;
    // `_log` serves here only as the owner of the subscription.
    RealTimeSystemSimple::Inst()->OnUpdateSec().Subscribe(&_log, [&ticks] { ++ticks; });
    _platform.virtualClock->Skip(3);
    RunFrames();
    // The three seconds run next do not make up for the 60 taken off, so the clock stays behind
    // the time it had reached and no further tick comes.
    _platform.virtualClock->Skip(-60);
    RunSeconds(3);
    EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace ottra
