/*
 * Checks that objects, components, routines and callbacks end together and at the right moment. A
 * Counter records its hooks and routine steps in a Tally that outlives it, so a test can read the
 * counts after the component has died. Ref and RoutineHandle likewise stay usable and tell whether
 * their target is still there.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <utility>

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "support/EngineTest.h"

namespace ottra {
namespace {

// Counters that share a tally add up in it.
struct Tally {
    int frames = 0;
    int destroys = 0;
    int steps = 0;
    int cleanUps = 0;
    int calls = 0;
};

/// Counts the end of a routine's locals.
struct CleanUp {
    explicit CleanUp(Tally& tally) : tally(tally) {}
    CleanUp(const CleanUp&) = delete;
    CleanUp& operator=(const CleanUp&) = delete;
    ~CleanUp() { ++tally.cleanUps; }
    Tally& tally;
};

class Counter final : public Component {
public:
    // The tally is shared, as objects that a test leaves behind die with the engine after it.
    explicit Counter(std::shared_ptr<Tally> tally, int destroyOnFrame = 0)
        : _tally(*tally), _keep(std::move(tally)), _destroyOnFrame(destroyOnFrame) {}

    void OnFrame() override {
        ++_tally.frames;
        // The count is at least 1 here, so the default of 0 never matches. The second Destroy must
        // change nothing: OnDestroy still runs once.
        if (++_frames == _destroyOnFrame) {
            Object().Destroy();
            Object().Destroy();
            // The object stays whole until the frame ends.
            EXPECT_TRUE(Object().IsDestroyed());
            EXPECT_EQ(GetComponent<Counter>(), this);
        }
    }
    void OnDestroy() override { ++_tally.destroys; }

    RoutineHandle handle;

    // The first wait lets the test store the handle, which it gets only when StartRoutine returns.
    // Stop does not cut off the running code: the second step still counts, but the wait after it
    // is not resumed and the locals are destroyed.
    Routine StopsItself() {
        const CleanUp cleanUp(_tally);
        co_await NextFrame{};
        ++_tally.steps;
        handle.Stop();
        ++_tally.steps;
        co_await NextFrame{};
        ++_tally.steps;
    }

    // One step means that the routine was ended while it waited, two that it ran through.
    Routine Waits(float seconds) {
        const CleanUp cleanUp(_tally);
        ++_tally.steps;
        co_await Seconds{seconds};
        ++_tally.steps;
    }

private:
    // Declared before _keep, and so bound before the constructor moves the pointer away. In the
    // other order it would be bound through an empty pointer.
    Tally& _tally;
    std::shared_ptr<Tally> _keep;
    int _destroyOnFrame;
    int _frames = 0;
};

using LifetimeTest = test::EngineTest;

TEST_F(LifetimeTest, AnObjectThatDestroysItselfInItsOwnHookGoesWithItsChildrenAtTheFrameEnd) {
    const auto shared = std::make_shared<Tally>();
    Tally& tally = *shared;
    SceneObject& parent = Build("<object><object name=\"Child\"/></object>");
    parent.AddComponent<Counter>(shared, 2);
    parent.FindChild("Child")->AddComponent<Counter>(shared);
    const Ref<SceneObject> parentRef = &parent;
    const Ref<SceneObject> child = parent.FindChild("Child");

    RunFrames(2);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(child);
    EXPECT_EQ(tally.destroys, 2);
    EXPECT_EQ(tally.frames, 4);  // The child's hook still ran in the frame of the destruction.

    RunFrames(2);
    EXPECT_EQ(tally.frames, 4);
    EXPECT_EQ(tally.destroys, 2);
}

TEST_F(LifetimeTest, ARoutineStoppedFromInsideItselfRunsToItsNextWaitAndCleansUp) {
    const auto shared = std::make_shared<Tally>();
    Tally& tally = *shared;
    auto& counter = Build("<object/>").AddComponent<Counter>(shared);
    counter.handle = counter.StartRoutine(counter.StopsItself());
    EXPECT_TRUE(counter.handle.IsRunning());

    RunFrames(4);
    EXPECT_EQ(tally.steps, 2);
    EXPECT_EQ(tally.cleanUps, 1);
    EXPECT_FALSE(counter.handle.IsRunning());
    // The handle of a routine that has ended may still be stopped.
    counter.handle.Stop();
}

TEST_F(LifetimeTest, RoutinesEndForGoodWithTheirOwner) {
    const std::function<void(SceneObject&)> ends[] = {
        [](SceneObject& object) { object.SetActive(false); },
        [](SceneObject& object) { object.Destroy(); },
        [](SceneObject& object) { object.GetComponent<Counter>()->DestroyComponent(); },
    };
    for (std::size_t i = 0; i < std::size(ends); ++i) {
        const auto shared = std::make_shared<Tally>();
        Tally& tally = *shared;
        SceneObject& object = Build("<object/>");
        auto& counter = object.AddComponent<Counter>(shared);
        const RoutineHandle handle = counter.StartRoutine(counter.Waits(0.5f));
        RunFrames(2);
        ends[i](object);
        RunSeconds(1);
        // Only the inactive object still exists. Activating it again must not resume the routine,
        // so steps stays at 1 although the wait would long be over.
        if (i == 0) {
            object.SetActive(true);
            RunSeconds(1);
        }
        EXPECT_EQ(tally.steps, 1) << i;
        EXPECT_EQ(tally.cleanUps, 1) << i;
        EXPECT_FALSE(handle.IsRunning()) << i;
    }
}

TEST_F(LifetimeTest, CallbacksIntoAnUnloadedSceneDoNothing) {
    ProvideScene("First", "<scene><object name=\"Old\"/></scene>");
    ProvideScene("Second", "<scene><object name=\"New\"/></scene>");
    LoadScene("First");
    const auto shared = std::make_shared<Tally>();
    Tally& tally = *shared;
    auto& old = SceneObject::Find("Old")->AddComponent<Counter>(shared);
    const Ref<Counter> oldRef = &old;
    const RoutineHandle waiting = old.StartRoutine(old.Waits(1));
    // The event belongs to neither scene and outlasts the counter. Its subscription is tied to
    // that owner, as is the guarded function, which may still be called afterwards.
    Event<> outside;
    outside.Subscribe(&old, [&] { ++tally.calls; });
    const std::function<void()> guarded = old.Guard([&] { ++tally.calls; });
    outside.Raise();
    guarded();
    EXPECT_EQ(tally.calls, 2);

    LoadScene("Second");
    // The reference old is dead from here on, so the checks go through the Ref, the handle and the
    // tally. The 2 s run below are longer than the routine's wait of 1 s.
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(tally.destroys, 1);
    EXPECT_EQ(tally.cleanUps, 1);
    outside.Raise();
    guarded();
    RunSeconds(2);
    EXPECT_EQ(tally.calls, 2);
    EXPECT_EQ(tally.steps, 1);
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_TRUE(SceneObject::Find("New"));
}

TEST_F(LifetimeTest, ABrokenLayoutIsAnErrorWithItsFileAndLine) {
    for (const char* xml :
         {"<object>\n\n<object></Image>\n</object>", "<object>\n<object/>\n<object a='1' a='2'/>\n</object>"}) {
        ProvideLayout("Broken", xml);
        EXPECT_THAT([] { Instantiate("Broken"); }, testing::ThrowsMessage<std::exception>(testing::AllOf(
                                                       testing::HasSubstr("Broken"), testing::HasSubstr(":3: "))))
            << xml;
    }
}

}  // namespace
}  // namespace ottra
