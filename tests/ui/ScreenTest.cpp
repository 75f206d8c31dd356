#include <gmock/gmock.h>

#include "engine/draw/Camera.h"
#include "support/UiTest.h"
#include "ui/gestures/CameraScroll.h"
#include "ui/gestures/PointerControllers.h"

namespace ottra {
namespace {

struct LevelPath final : IMapPath, Lifetime {
    Vec2 GetInterpolatedPoint(Vec2 position) const override { return {position.x, 0}; }
};

class ScreenTest : public test::UiTest, public Lifetime {
protected:
    ~ScreenTest() override { DI::UnBindAll(); }

    /// A map 5000 by 1536 whose left end is at x = 0.
    Ref<CameraScroll> ShowMap() {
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
    EXPECT_NEAR(scroll->Position().x, 1024 + 160, 0.1f);
    Release({900, 360});
    RunSeconds(3);
    EXPECT_GT(scroll->Position().x, 1300);

    scroll->CameraMove({9000, 9000}, 0, true, INTERPOLATE_TYPE_LINEAR);
    EXPECT_NEAR(scroll->Position().x, 5000 - 1024, 0.1f);
    EXPECT_NEAR(scroll->Position().y, 768 - 576, 0.1f);
}

TEST_F(ScreenTest, AViewTallerThanTheMapRestsOnItsMiddle) {
    const Ref<CameraScroll> scroll = ShowMap();
    scroll->CameraMove({2000, 150}, 0, false, INTERPOLATE_TYPE_LINEAR);
    Resize(810, 1440);
    RunSeconds(1);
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
        return Camera::ForLayer(Layers::Id("UI"))->ScreenToWorld(Camera::Main()->WorldToScreen({1000, 500}));
    };
    RunFrames(3);
    EXPECT_LT(Distance(topOnInterface(), {1000, 800}), 0.1f);
    Resize(810, 1440);
    RunFrames(3);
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
    EXPECT_LT(Distance(onInterface({1000, -500}), {500, -400}), 0.1f);
    EXPECT_LT(Distance(onInterface({-1000, 500}), {-500, 100}), 0.1f);
}

TEST_F(ScreenTest, AnObjectTakesItsOrientationsPlaceAndIsLeftAloneByAMereResize) {
    SceneObject& object = Show(R"(
        <object at="10 20"><OrientationContainer><vertical at="30 40" active="false"/></OrientationContainer></object>)");
    object.GetTransform().SetAnchoredPosition({1, 2});
    Resize(1300, 720);
    EXPECT_EQ(object.GetTransform().AnchoredPosition(), Vec2(1, 2));

    Resize(720, 1300);
    EXPECT_EQ(object.GetTransform().AnchoredPosition(), Vec2(30, 40));
    EXPECT_FALSE(object.IsActiveSelf());
    Resize(720, 720);
    EXPECT_EQ(object.GetTransform().AnchoredPosition(), Vec2(10, 20));
    EXPECT_TRUE(object.IsActiveSelf());
}

TEST_F(ScreenTest, OnePressIsOneSwipe) {
    std::vector<eSwipeDirection> swipes;
    Show(R"(<object stretch="both"><HitArea/><SwipeController/></object>)")
        .GetComponent<SwipeController>()
        ->OnSwipe()
        .Subscribe(this, [&](eSwipeDirection direction) { swipes.push_back(direction); });
    Press({600, 300});
    MoveMouse({400, 350});
    MoveMouse({400, 700});
    Release({400, 700});
    EXPECT_THAT(swipes, testing::ElementsAre(eSwipeDirection::LEFT));
}

}  // namespace
}  // namespace ottra
