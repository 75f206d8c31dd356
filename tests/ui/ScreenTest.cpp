/*
 * Checks how cameras, layouts and gestures respond to the shape of the screen and to the pointer.
 * Each test builds a small scene from markup, changes the screen with Resize or plays pointer
 * input, and lets frames run where the result needs them. Expected values come from the geometry
 * in the markup: a view is fitted or clamped by its width, height and aspect, then compared in
 * world or interface units. Tests that need services bind them in DI, and the fixture clears those
 * bindings at the end.
 */
#include <gmock/gmock.h>

#include "engine/draw/Camera.h"
#include "support/UiTest.h"
#include "ui/gestures/CameraScroll.h"
#include "ui/gestures/PointerControllers.h"
#include "ui/screen/CameraFitters.h"
#include "ui/screen/WideCoefManager.h"

namespace ottra {
namespace {

// Projects each position straight down to y = 0, which makes the path a level line along the map's
// middle.
struct LevelPath final : IMapPath, Lifetime {
    Vec2 GetInterpolatedPoint(Vec2 position) const override { return {position.x, 0}; }
};

// It is a Lifetime so that a test can pass itself as the owner of an event subscription.
class ScreenTest : public test::UiTest, public Lifetime {
protected:
    // Bindings are held statically by DI and would otherwise be seen by the tests that follow.
    ~ScreenTest() override { DI::UnBindAll(); }

    /// A map 5000 by 1536 whose left end is at x = 0.
    Ref<CameraScroll> ShowMap() {
        // The path is bound before the scene is built, so it is already there when the scroll
        // first runs. The test keeps no pointer of its own to it.
        DI::Bind<IMapPath>(std::make_shared<LevelPath>());
        const auto scroll = Build(R"(
            <object name="Map">
              <object name="Eye" at="1024 0"><Camera layers="Default"/><CameraMathWidthScale/></object>
              <object name="Still"><Camera layers="Reference"/><CameraMatchWidth/></object>
              <object name="Low" at="0 -768"/>
              <object name="High" at="5000 768"/>
              <object name="Pointer" from="kit/Canvas">
                <HitArea/>
                <CameraScroll mainCamera="@Eye" referenceCamera="@Still" leftBottom="@Low" rightTop="@High"/>
              </object>
            </object>)")
                                .GetComponentInChildren<CameraScroll>();
        RunFrames();
        return scroll;
    }
};

TEST_F(ScreenTest, TheMapFollowsADragCoastsOnAndStopsAtItsBorder) {
    const Ref<CameraScroll> scroll = ShowMap();
    Press({1000, 360});
    MoveMouse({900, 360});
    // The view is 2048 units wide, which at 1.6 units a pixel makes a drag of 100 pixels left move
    // the camera 160 units right.
    EXPECT_NEAR(scroll->Position().x, 1024 + 160, 0.1f);
    Release({900, 360});
    RunSeconds(3);
    // The camera stood at 1184 on release, so passing 1300 shows that it coasted on.
    EXPECT_GT(scroll->Position().x, 1300);

    scroll->CameraMove({9000, 9000}, 0, true, INTERPOLATE_TYPE_LINEAR);
    // The target lies far outside the map. The view reaches 1024 units sideways and 576 up from
    // its centre, so the centre stops at 5000 - 1024 = 3976 and 768 - 576 = 192.
    EXPECT_NEAR(scroll->Position().x, 5000 - 1024, 0.1f);
    EXPECT_NEAR(scroll->Position().y, 768 - 576, 0.1f);
}

TEST_F(ScreenTest, AViewTallerThanTheMapRestsOnItsMiddle) {
    const Ref<CameraScroll> scroll = ShowMap();
    scroll->CameraMove({2000, 150}, 0, false, INTERPOLATE_TYPE_LINEAR);
    Resize(810, 1440);
    RunSeconds(1);
    // At 810 by 1440 a view 2048 units wide is about 3641 tall, more than the map's 1536, so no
    // height keeps both borders out of view. The camera settles halfway between -768 and 768, not
    // at the 150 asked for.
    EXPECT_NEAR(scroll->Position().y, 0, 0.5f);
}

TEST_F(ScreenTest, TheTableFitsItsViewportTopToTopAfterEveryChangeOfScreen) {
    Build(R"(
        <object name="Game">
          <GameUIResolution viewports="@Lying @Standing"/>
          <GameResolutionManager uiResolution="@" camera="@Eye" leftUp="@TableA" rightDown="@TableB"/>
          <object name="Eye"><Camera layers="Default"/></object>
          <object name="TableA" at="-1000 500"/>
          <object name="TableB" at="1000 -500"/>
          <object name="Lying"><GameViewport type="HORIZONTAL_WIDE" leftUp="@A" rightDown="@B"/></object>
          <object name="Standing"><GameViewport type="VERTICAL_WIDE" leftUp="@C" rightDown="@D"/></object>
          <object name="A" at="-1800 800"/><object name="B" at="1800 -200"/>
          <object name="C" at="-500 600"/><object name="D" at="500 -400"/>
        </object>)");
    const auto topOnInterface = [] {
        // Takes the table's top right corner through the main camera to the screen and back
        // through the interface camera, so the result can be compared with the viewport's own
        // markers.
        return Camera::ForLayer(Layers::Id("UI"))->ScreenToWorld(Camera::Main()->WorldToScreen({1000, 500}));
    };
    RunFrames(3);
    // The lying viewport is 3600 by 1000 and the table 2000 by 1000. The height limits the scale
    // to 1, so the corner lies 1000 to the right of the middle, at the viewport's top of 800.
    EXPECT_LT(Distance(topOnInterface(), {1000, 800}), 0.1f);
    Resize(810, 1440);
    RunFrames(3);
    // The standing viewport is 1000 by 1000, so now the width limits the scale to 0.5. The corner
    // is 500 from the middle, and the spare height lies below the table because its top is kept at
    // 600.
    EXPECT_LT(Distance(topOnInterface(), {500, 600}), 0.1f);
}

TEST_F(ScreenTest, ATableNarrowerThanATallViewportRestsOnItsBottomEdge) {
    // The viewport is 1000 by 1300 and the table 2000 by 1000: the width sets the scale and 800 units are spare.
    Build(R"(
        <object name="Game">
          <GameUIResolution viewports="@Lying @Standing"/>
          <GameResolutionManager uiResolution="@" camera="@Eye" leftUp="@TableA" rightDown="@TableB"/>
          <object name="Eye"><Camera layers="Default"/></object>
          <object name="TableA" at="-1000 500"/>
          <object name="TableB" at="1000 -500"/>
          <object name="Lying"><GameViewport type="HORIZONTAL_WIDE" leftUp="@A" rightDown="@B"/></object>
          <object name="Standing"><GameViewport type="VERTICAL_WIDE" leftUp="@C" rightDown="@D" fitToBottom="true"/></object>
          <object name="A" at="-1800 800"/><object name="B" at="1800 -200"/>
          <object name="C" at="-500 900"/><object name="D" at="500 -400"/>
        </object>)");
    const auto onInterface = [](Vec2 world) {
        return Camera::ForLayer(Layers::Id("UI"))->ScreenToWorld(Camera::Main()->WorldToScreen(world));
    };
    Resize(810, 1440);
    RunFrames(3);
    // At a scale of 0.5 the table is 500 units tall. With its bottom on the viewport's -400, its
    // top comes to 100.
    EXPECT_LT(Distance(onInterface({1000, -500}), {500, -400}), 0.1f);
    EXPECT_LT(Distance(onInterface({-1000, 500}), {-500, 100}), 0.1f);
}

TEST_F(ScreenTest, AnObjectTakesItsOrientationsPlaceAndIsLeftAloneByAMereResize) {
    SceneObject& object = Show(R"(
        <object at="10 20"><OrientationContainer><vertical at="30 40" active="false"/></OrientationContainer></object>)");
    // The position is changed by hand so that a layout applied again would show. The next size is
    // still wider than tall, and the position must survive it.
    object.GetTransform().SetAnchoredPosition({1, 2});
    Resize(1300, 720);
    EXPECT_EQ(object.GetTransform().AnchoredPosition(), Vec2(1, 2));

    Resize(720, 1300);
    EXPECT_EQ(object.GetTransform().AnchoredPosition(), Vec2(30, 40));
    EXPECT_FALSE(object.IsActiveSelf());
    // A square screen counts as lying, so the first place and the active state return.
    Resize(720, 720);
    EXPECT_EQ(object.GetTransform().AnchoredPosition(), Vec2(10, 20));
    EXPECT_TRUE(object.IsActiveSelf());
}

TEST_F(ScreenTest, LayoutsBlendFromTheSquareScreenToTheWideOne) {
    DI::Bind<IWideCoefManager>(std::make_shared<WideCoefManager>());
    SceneObject& root = Build(R"(
        <object>
          <object name="Eye"><Camera layers="Default"/><CameraMathWidthScale/></object>
          <object name="Offset" z="5"><TransformResolutionOffset squareOffset="0 100"/></object>
          <object name="Shrunk"><ResolutionScaler/></object>
          <object name="Backdrop"><LoadingBackScaler/></object>
        </object>)");
    RunFrames();
    // Gives the offset left between the two reference aspects, 4:3 and 2436:1125. At 1700 by 1000
    // the aspect has gone about 0.44 of the way, which leaves about 55.9 of 100. The clamp holds
    // aspects beyond either end at 100 or 0.
    const auto lossToWide = [](float width, float height) {
        const float square = 4.0f / 3;
        return 100 * (1 - std::clamp((width / height - square) / (2436.0f / 1125 - square), 0.0f, 1.0f));
    };

    struct Screen {
        int width;
        int height;
        float offsetY;    ///< 100 on a square screen, 0 on a wide one.
        float scale;      ///< 0.85 from an aspect of 1.7 on.
        float backdrop;   ///< 1 at a height of 0.46 widths, 1.64 at 0.75, and on from there.
        float zoomedOut;  ///< The zoom that shows 1536 units of height.
    };
    // The last two screens lie on either side of the 1.7 aspect: 1700 by 1000 already shrinks to
    // 0.85 and 1699 by 1000 doesn't, while the other values hardly change. For the zoom, 1920 by
    // 1080 shows 576 units each way from the centre, and 768 / 576 gives 4/3.
    const Screen screens[] = {
        {2048, 1536, 100, 1, 1.64f, 1},
        {1920, 1080, 46.6f, 0.85f, 1.226f, 4.0f / 3},
        {2436, 1125, 0, 0.85f, 1.004f, 768 / (1024 * 1125.0f / 2436)},
        {1080, 1920, 100, 1, 3.908f, 768 / (1024 * 1920.0f / 1080)},
        {1700, 1000, lossToWide(1700, 1000), 0.85f, 1.283f, 768 / (1024 * 1000.0f / 1700)},
        {1699, 1000, lossToWide(1699, 1000), 1, 1.284f, 768 / (1024 * 1000.0f / 1699)},
    };
    for (const Screen& screen : screens) {
        Resize(screen.width, screen.height);
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        const Transform& offset = root.FindChild("Offset")->GetTransform();
        EXPECT_NEAR(offset.LocalPosition().y, screen.offsetY, 0.1f);
        // The offset works on x and y, so the depth set in the markup must be kept.
        EXPECT_EQ(offset.LocalZ(), 5);
        EXPECT_FLOAT_EQ(root.FindChild("Shrunk")->GetTransform().LocalScale().x, screen.scale);
        EXPECT_NEAR(root.FindChild("Backdrop")->GetTransform().LocalScale().x, screen.backdrop, 0.01f);
        EXPECT_NEAR(root.FindChild("Eye")->GetComponent<CameraMathWidthScale>()->MaxScaleCoef(), screen.zoomedOut,
                    1e-4f);
    }
}

TEST_F(ScreenTest, OnePressIsOneSwipe) {
    std::vector<eSwipeDirection> swipes;
    Show(R"(<object stretch="both"><HitArea/><SwipeController/></object>)")
        .GetComponent<SwipeController>()
        ->OnSwipe()
        .Subscribe(this, [&](eSwipeDirection direction) { swipes.push_back(direction); });
    Press({600, 300});
    // The first move goes 200 across and 50 along y, which decides for LEFT. The second takes the
    // pointer 400 from the start along y, more than it has gone across, and must not add a second
    // swipe to the same press.
    MoveMouse({400, 350});
    MoveMouse({400, 700});
    Release({400, 700});
    EXPECT_THAT(swipes, testing::ElementsAre(eSwipeDirection::LEFT));
}

}  // namespace
}  // namespace ottra
