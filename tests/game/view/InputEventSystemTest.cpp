/*
 * Checks how mouse presses, moves and releases become taps and drags on registered world objects.
 * The fixture builds a camera and a hit area that carries the `InputEventSystem`, and `Place` adds
 * box-shaped targets registered for both clicks and drags. Tests then send pointer input at
 * `CENTRE` plus a world offset and read the tap counters and body positions. Registration goes by
 * transform, which decides both what a hit can find and what a second registration does.
 */
#include <gtest/gtest.h>

#include "app/Components.h"
#include "engine/input/Collider.h"
#include "game/view/routing/IDragBody.h"
#include "game/view/routing/InputEventSystem.h"
#include "support/EngineTest.h"

namespace ottra::game {
namespace {

/// A registered world object that counts its taps and, when it has a body, lets it be dragged.
class Target final : public Component, public IEventObjectBehaviourClick, public IEventObjectBehaviourDrag {
public:
    explicit Target(int order) : _order(order) {}

    int SortingOrder() const override { return _order; }
    Transform& RegisteredTransform() const override { return GetTransform(); }
    void OnMeClick() override { ++taps; }
    Ref<IDragBody> OnDragBegin() override { return body; }

    int taps = 0;
    // Null by default, which refuses the drag; a test assigns a body to allow it.
    Ref<IDragBody> body;

private:
    int _order;
};

class Body final : public Component, public IDragBody {
public:
    Vec2 Pos() const override { return GetTransform().Position(); }
    void SetPos(Vec2 pos) override { GetTransform().SetPosition(pos); }
    void OnDrag() override { ++drags; }
    void OnDragEnd() override { isDropped = true; }

    int drags = 0;
    bool isDropped = false;
};

/// One window pixel is one world unit, the origin at the window's centre.
class InputEventSystemTest : public ottra::test::EngineTest {
protected:
    static constexpr Vec2 CENTRE{640, 360};

    InputEventSystemTest() : EngineTest(app::RegisterComponents) {
        // Size 360 is half of the window's 720 units of height, which makes a pixel and a world
        // unit equal.
        Build(R"(<object name="Camera"><Camera size="360"/></object>)");
        _input = Build(R"(<object name="Taps" size="4000 4000"><HitArea/><InputEventSystem/></object>)")
                     .GetComponent<InputEventSystem>();
        // Lets the built components start before targets are registered with them.
        RunFrames();
    }

    /// A registered object with a 100-unit box, on its own transform or, with `onChild`, on a child of it.
    Target& Place(Vec2 at, int order, bool onChild = false) {
        SceneObject& object = SceneObject::Create("Target");
        object.GetTransform().SetPosition(at);
        // With `onChild` the collider sits on a transform that was never registered, while
        // `Target` registers its parent's.
        SceneObject& shape = onChild ? SceneObject::Create("Shape", object) : object;
        shape.AddComponent<BoxCollider>().SetSize({100, 100});
        Target& target = object.AddComponent<Target>(order);
        _input->RegisterClick(&target);
        _input->RegisterDrag(&target);
        return target;
    }

    void Drag(Vec2 from, Vec2 to) {
        Press(CENTRE + from);
        // Two moves, so that a drag has a step in between as well as its end: for (0, 0) to (200,
        // 100) the pointer passes (100, 50).
        MoveMouse(CENTRE + (from + to) / 2.0f);
        MoveMouse(CENTRE + to);
        Release(CENTRE + to);
    }

    Ref<InputEventSystem> _input;
};

TEST_F(InputEventSystemTest, TheHighestSortingOrderUnderThePointerTakesTheTapAndEqualsGoToTheFirstHit) {
    Target& low = Place({0, 0}, 10);
    Target& high = Place({20, 0}, 30);
    // The boxes span -50 to 50 and -30 to 70, so x = 10 lies in both and the sorting order has to
    // decide.
    Tap(CENTRE + Vec2(10, 0));
    EXPECT_EQ(low.taps, 0);
    EXPECT_EQ(high.taps, 1);

    Target& first = Place({400, 0}, 5);
    Target& second = Place({420, 0}, 5);
    // x = 410 is again inside both boxes; with equal orders the target placed first wins.
    Tap(CENTRE + Vec2(410, 0));
    EXPECT_EQ(first.taps, 1);
    EXPECT_EQ(second.taps, 0);
}

TEST_F(InputEventSystemTest, TapsThatHitNoRegisteredColliderOfTheObjectItselfAreDropped) {
    Target& offChild = Place({0, 0}, 10, true);
    Tap(CENTRE);
    EXPECT_EQ(offChild.taps, 0);

    Target& plain = Place({300, 0}, 10);
    // A middle-button press and release over the target must not count. The ordinary tap
    // afterwards shows that the target could be reached all along.
    Send(platform::MouseButtonChanged{
        .position = CENTRE + Vec2(300, 0), .button = eMouseButton::MIDDLE, .isDown = true});
    Send(platform::MouseButtonChanged{
        .position = CENTRE + Vec2(300, 0), .button = eMouseButton::MIDDLE, .isDown = false});
    EXPECT_EQ(plain.taps, 0);
    Tap(CENTRE + Vec2(300, 0));
    EXPECT_EQ(plain.taps, 1);
}

TEST_F(InputEventSystemTest, ASecondRegistrationOnTheSameTransformReplacesTheFirstAndEitherUnregisters) {
    Target& first = Place({0, 0}, 10);
    // Added to the same object, so it shares the first target's transform.
    Target& second = first.Object().AddComponent<Target>(10);
    _input->RegisterClick(&second);
    Tap(CENTRE);
    EXPECT_EQ(first.taps, 0);
    EXPECT_EQ(second.taps, 1);
    // The entry is found by transform, so passing `first` removes the registration that `second`
    // holds, and its count stays at 1.
    _input->UnregisterClick(first);
    Tap(CENTRE);
    EXPECT_EQ(second.taps, 1);
}

TEST_F(InputEventSystemTest, ADraggedBodyKeepsItsGrabOffsetUnderThePointerAndIgnoresTaps) {
    Target& target = Place({0, 0}, 10);
    Body& body = SceneObject::Create("Body").AddComponent<Body>();
    body.SetPos({10, 0});  // Grabbed 10 units left of its centre.
    target.body = &body;
    Drag({0, 0}, {200, 100});
    // The grab offset (10, 0) is added to the release point (200, 100), giving (210, 100).
    EXPECT_EQ(body.Pos(), Vec2(210, 100));
    EXPECT_GT(body.drags, 0);
    EXPECT_TRUE(body.isDropped);
    EXPECT_EQ(target.taps, 0);

    // Has no body, so its drag is refused, and the press and release must not fall back to a tap.
    Target& refusing = Place({-300, 0}, 10);
    Drag({-300, 0}, {-100, 0});
    EXPECT_EQ(refusing.taps, 0);
    Drag({-600, 0}, {-300, 0});  // Pressed over nothing: the drag takes nothing along.
    EXPECT_EQ(body.Pos(), Vec2(210, 100));
}

}  // namespace
}  // namespace ottra::game
