/*
 * Covers the ways a change is held back while a lock is in place: plain events, queued calls, and
 * numbers or enum states with a shown side that lags behind the real one. The usual course is to
 * subscribe watchers, push a locker, make changes, then pop and compare what arrived and in which
 * order. The state manager test checks the order of start and disposal.
 */
#include <gmock/gmock.h>

#include <limits>

#include "core/StateManager.h"
#include "core/deferred/Deferred.h"
#include "core/deferred/DefferedCallTest.h"
#include "core/deferred/DefferedState.h"
#include "core/deferred/DefferedValue.h"
#include "support/LogCapture.h"

namespace ottra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Collects reported values in order. The subscription captures `this`, so a watcher must stay
// where it was built.
template <class T>
struct Watcher : Lifetime {
    explicit Watcher(const Event<T>& event) {
        event.Subscribe(this, [this](T value) { seen.push_back(value); });
    }

    std::vector<T> seen;
};

TEST(UpdatableValue, AWriteReachesThoseSubscribedWhenTheWritableWasMade) {
    int stored = 5;
    const UpdatableValueInt value([&] { return stored; });
    const Watcher early(value.OnUpdate());
    auto writable = value.GetWritable([&](int amount) { stored = amount; });
    const Watcher late(value.OnUpdate());

    // Writing the value already stored is still reported, so `early` sees 5 and then 7. `late`
    // misses both because it subscribed after the writable was made.
    writable.SetValue(5);
    writable.SetValue(7);
    EXPECT_EQ(value.Value(), 7);
    EXPECT_THAT(early.seen, ElementsAre(5, 7));
    EXPECT_THAT(late.seen, IsEmpty());
}

TEST(Deferred, EachLockerHoldsOnlyTheUpdatesThatCameWhileItWasNewest) {
    const UpdatableValueInt value([] { return 0; });
    Deferred<int> deferred(value);
    const Watcher shown(deferred.OnUpdate());
    auto writable = value.GetWritable([](int) {});
    const Locker older;
    const Locker newer;

    writable.SetValue(1);
    deferred.Push(older);
    writable.SetValue(2);
    deferred.Push(newer);
    writable.SetValue(3);
    EXPECT_EQ(deferred.Value(), 1);
    // Popping `newer` releases 3 while 2 stays with `older`. Held updates thus come out by locker
    // and not by arrival, and the last one shown is 2.
    deferred.Pop(newer);
    deferred.Pop(older);
    EXPECT_THAT(shown.seen, ElementsAre(1, 3, 2));
}

TEST(DefferedCall, APopReleasesThatLockerAndAllNewerOnes) {
    DefferedCall calls;
    std::string ran;
    for (const std::string id : {"a", "b", "c"}) {
        calls.PushLocker(id);
        // The id is captured by value because the call runs after its loop pass has ended. When
        // "b" is popped, the calls held under "b" and "c" run, and their inner calls run at once
        // although "a" is still in place. Once "a" is popped no lock is left, not even those
        // pushed by the released calls.
        calls.CallOrPush([&, id] {
            calls.CallOrPush([&, id] { ran += id; });
            calls.PushLocker("pushed by " + id);
        });
    }

    calls.PopLocker("unknown");
    calls.PopLocker("b");
    calls.CallOrPush([&] { ran += "d"; });
    EXPECT_EQ(ran, "bc");
    calls.PopLocker("a");
    EXPECT_EQ(ran, "bcad");
    EXPECT_FALSE(calls.IsLock());
}

TEST(DefferedCall, TheDiagnosticLogsItsHeldCallsLast) {
    // Must exist before the diagnostic, which writes its lines while being constructed.
    const test::LogCapture log;
    const DefferedCallTest diagnostic;
    EXPECT_THAT(log.All(),
                ElementsAre("Call without lock", "Call VOID", "Call ONE (17)", "Call TWO (3.14, 0.18)", "Lock",
                            "Call with lock", "Unlock", "Call VOID", "Call ONE (17)", "Call TWO (3.14, 0.18)"));
}

TEST(DefferedValue, TheShownSideReplaysTheChangesReallyMade) {
    int stored = 90;
    IntValue value([&] { return stored; }, [&](int amount) { stored = amount; }, 0, 100);
    const Watcher real(value.ev_Change());
    const Watcher shown(value.pr_Deffered().ev_Change());

    value.PushLocker("coins");
    value.Inc(3);
    // 93 plus the largest int would overflow an int, yet the result must stop at the upper bound
    // of 100. The next write of 200 also ends at 100, which is no change and so is not reported.
    value.Inc(std::numeric_limits<int>::max());
    value.SetValue(200);
    value.Dec(500);
    EXPECT_THAT(real.seen, ElementsAre(93, 100, 0));
    EXPECT_EQ(value.pr_Deffered().pr_Value(), 90);
    value.PopLocker("coins");
    EXPECT_EQ(shown.seen, real.seen);
}

TEST(DefferedValue, TargetsAreReportedAtOnceAndStatesInOrder) {
    enum class eUse { NONE, UNDO, WILD };
    const Lifetime owner;
    float stored = 5;
    FloatValueTarget<eUse> value([&] { return stored; }, [&](float amount) { stored = amount; }, 0, 100);
    testing::MockFunction<void(float, eUse, bool, const std::map<std::string, std::string>&)> onChange;
    value.ev_ChangeTarget().Subscribe(&owner, onChange.AsStdFunction());
    // Expected exactly once. The first Dec asks for 10 but can only take 5, and 5 is the amount
    // reported; the second finds 0 and reports nothing. "held" is never popped, so the report has
    // to come through despite the lock.
    EXPECT_CALL(onChange, Call(5, eUse::UNDO, false, IsEmpty()));
    value.PushLocker("held");
    value.Dec(10, eUse::UNDO, {});
    value.Dec(10, eUse::UNDO, {});

    eUse use = eUse::NONE;
    EnumState<eUse> state([&] { return use; }, [&](eUse next) { use = next; });
    const Watcher shown(state.pr_Deffered().ev_Change());
    state.PushLocker("held");
    for (const eUse next : {eUse::UNDO, eUse::UNDO, eUse::WILD}) {
        state.SetState(next);
    }
    EXPECT_THAT(shown.seen, IsEmpty());
    state.PopLocker("held");
    // Setting UNDO a second time changes nothing, so it adds no entry to replay.
    EXPECT_THAT(shown.seen, ElementsAre(eUse::UNDO, eUse::WILD));
}

TEST(StateManager, DisposesTheOldStateBeforeTheNewOneStarts) {
    enum class eDoor { OPEN, SHUT };
    struct Door : State<eDoor, std::string, Door> {
        using State::State;
        void Init_w() override { pr_Context() += pr_State() == eDoor::OPEN ? "+open" : "+shut"; }
        void Dispose() override { pr_Context() += "-"; }
    };

    Door::Manager manager("", std::make_shared<Door>(eDoor::OPEN));
    // Subscribed once the opening state is in place, so it sees only the change to SHUT.
    const Watcher changes(manager.ev_OnChangeState());
    manager.ChangeState(std::make_shared<Door>(eDoor::SHUT));
    EXPECT_EQ(manager.pr_Context(), "+open-+shut");
    EXPECT_THAT(changes.seen, ElementsAre(eDoor::SHUT));
}

}  // namespace
}  // namespace ottra
