/*
 * Checks what happens to references, callbacks and event subscriptions when the objects behind
 * them die, even in the middle of a call. `Lifetime` is the common base that makes a death
 * noticeable, and `Bell` counts its rings to show who was still reached.
 */
#include <gmock/gmock.h>

#include <memory>

#include "base/Event.h"
#include "base/Ref.h"

namespace ottra {
namespace {

struct IBell {
    virtual ~IBell() = default;
    virtual void Ring() = 0;
};

struct Bell final : Lifetime, IBell {
    void Ring() override { ++rings; }
    int rings = 0;
};

TEST(Ref, TurnsFalseWithItsTargetAlsoThroughAnInterface) {
    auto bell = std::make_unique<Bell>();
    // `IBell` has no tie to `Lifetime`, so the reference has to find the lifetime in the object
    // behind the interface.
    const Ref<IBell> ref = static_cast<IBell*>(bell.get());
    ref->Ring();
    EXPECT_EQ(ref.As<Bell>()->rings, 1);

    bell.reset();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THROW(ref->Ring(), DeadRefError);
    EXPECT_THROW(Ref<IBell>()->Ring(), DeadRefError);
}

TEST(Guard, SilencesACallbackOnceItsOwnerIsGone) {
    auto owner = std::make_unique<Lifetime>();
    const std::function<int(int)> twice = owner->Guard([](int value) { return 2 * value; });
    EXPECT_EQ(twice(4), 8);
    owner.reset();
    // A silenced callback returns a default value, here 0 instead of 8.
    EXPECT_EQ(twice(4), 0);
}

TEST(Event, RaiseReachesThoseSubscribedAtItsStartUnlessTheirOwnerDied) {
    Event<int> event;
    const Lifetime first;
    Bell cancelled;
    Bell late;
    auto dying = std::make_unique<Bell>();
    Subscription token;
    // During the first raise this handler cancels one subscriber, destroys another, adds a third
    // and removes itself. The cancelled one still rings, the destroyed one is skipped, and the new
    // one waits for the second raise.
    event.Subscribe(&first, [&] {
        token.Cancel();
        dying.reset();
        event.Subscribe(&late, &Bell::Ring);
        event.Unsubscribe(&first);
    });
    token = event.Subscribe(&cancelled, &Bell::Ring);
    event.Subscribe(dying.get(), &Bell::Ring);

    event.Raise(1);
    EXPECT_EQ(cancelled.rings, 1);
    EXPECT_EQ(late.rings, 0);
    event.Raise(2);
    EXPECT_EQ(cancelled.rings, 1);
    EXPECT_EQ(late.rings, 1);
}

TEST(Event, MayBeDestroyedByItsHandlerAndOutlivedByTokens) {
    auto event = std::make_unique<Event<>>();
    Bell bell;
    Subscription token = event->Subscribe(&bell, [&] { event.reset(); });
    event->Subscribe(&bell, &Bell::Ring);
    EXPECT_TRUE(token.IsActive());

    event->Raise();
    // The second handler is still called although the first has destroyed the event.
    EXPECT_EQ(bell.rings, 1);
    EXPECT_FALSE(token.IsActive());
    token.Cancel();
}

}  // namespace
}  // namespace ottra
