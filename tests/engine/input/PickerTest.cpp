#include <gtest/gtest.h>

#include "engine/input/Picker.h"
#include "support/EngineTest.h"

namespace ottra {
namespace {

/// A window of 200 by 100 pixels, one to a unit, with the world's origin in its middle.
class PickerTest : public test::EngineTest {
protected:
    static constexpr Vec2 MIDDLE{100, 50};

    PickerTest() : EngineTest({}, {.window = {.width = 200, .height = 100}}) {
        Build(R"(<object><Camera size="50" layers="Default"/></object>)");
    }

    SceneObject& Square(std::string_view name) {
        return Build(std::string(R"(<object size="40" name=")") + std::string(name) + R"("><Image/></object>)");
    }
};

// The pointer's router keeps one picker for the whole game, and the driver probes the screen many times between
// two frames: a picker reuses its line of drawables within a frame, and must never carry it into the next.
TEST_F(PickerTest, APickerKeptFromFrameToFrameSeesWhatChangedInBetween) {
    SceneObject& back = Square("Back");
    RunFrames();
    Picker picker;
    EXPECT_EQ(picker.PickGraphic(MIDDLE), &back);
    EXPECT_EQ(picker.PickGraphic({5, 5}), nullptr);

    SceneObject& front = Square("Front");
    RunFrames();
    EXPECT_EQ(picker.PickGraphic(MIDDLE), &front);

    front.Destroy();
    RunFrames();
    EXPECT_EQ(picker.PickGraphic(MIDDLE), &back);

    back.GetTransform().SetPosition({-80, 0});
    RunFrames();
    EXPECT_EQ(picker.PickGraphic(MIDDLE), nullptr);
    EXPECT_EQ(picker.PickGraphic({20, 50}), &back);

    back.SetActive(false);
    RunFrames();
    EXPECT_EQ(picker.PickGraphic({20, 50}), nullptr);
}

}  // namespace
}  // namespace ottra
