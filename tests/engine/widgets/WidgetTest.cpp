/*
 * Drives the toggle, text input and dropdown of the kit with taps and keys, and checks which
 * changes reach their subscribers. A value set from code must stay silent, while a change made by
 * the user is reported. Handlers collect the reports in locals of the test, and frames run before
 * silence is checked, so that a late report would still be caught.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/draw/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "support/EngineTest.h"

namespace ottra {
namespace {

class WidgetTest : public test::EngineTest {
protected:
    // One unit is one pixel, and the origin is the middle of the 1280 x 720 window.
    WidgetTest() { Build(R"(<object><Camera size="360"/></object>)"); }

    Lifetime _listener;
};

TEST_F(WidgetTest, ATogglesChangeIsRaisedByATapButNotBySettingIt) {
    auto& toggle = *Instantiate("kit/Toggle").GetComponent<Toggle>();
    std::vector<bool> changes;
    toggle.OnChanged().Subscribe(&_listener, [&](bool isOn) { changes.push_back(isOn); });
    RunFrames();

    toggle.SetOn(true);
    RunFrames();
    EXPECT_THAT(changes, testing::IsEmpty());

    // The toggle sits in the middle of the window, and as it is on by now the tap turns it off:
    // one report, false.
    Tap({640, 360});
    EXPECT_THAT(changes, testing::ElementsAre(false));
}

TEST_F(WidgetTest, ATextInputRaisesTheEditsTypedIntoItButNotATextSetFromCode) {
    SceneObject& object = Instantiate("kit/TextInput");
    object.GetTransform().SetPosition({0, -200});
    auto& input = *object.GetComponent<TextInput>();
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    input.OnChanged().Subscribe(&_listener, [&](const std::string& text) { changes.push_back(text); });
    input.OnEndEdit().Subscribe(&_listener, [&](const std::string& text) { ends.push_back(text); });
    RunFrames();

    input.SetText("ab");
    RunFrames();
    EXPECT_THAT(changes, testing::IsEmpty());

    // Screen y grows upwards, so the field at -200 units lies at 360 - 200 = 160.
    Tap({640, 160});
    EXPECT_TRUE(input.IsFocused());
    // Wherever the tap put the caret, End moves it behind "ab", so that the typed letter gives
    // "abc".
    PressKey("End");
    Type("c");
    PressKey("Return");
    ASSERT_THAT(changes, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(changes.back(), "abc");
    EXPECT_THAT(ends, testing::ElementsAre("abc"));
    EXPECT_FALSE(input.IsFocused());
}

TEST_F(WidgetTest, ADropdownSetFromCodeRaisesNothing) {
    auto& dropdown = *Instantiate("kit/Dropdown").GetComponent<Dropdown>();
    int changes = 0;
    dropdown.OnChanged().Subscribe(&_listener, [&](int) { ++changes; });
    dropdown.SetTexts({"One", "Two", "Three"});
    dropdown.SetValue(2);
    // Three rows have the indexes 0 to 2, so 7 is out of range and must leave the value at 2.
    dropdown.SetValue(7);
    RunFrames();
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(changes, 0);
}

TEST_F(WidgetTest, ATapOnARowOfAnOpenDropdownChoosesIt) {
    SceneObject& canvas = Build(R"(<object><Canvas/><object name="Box" from="kit/Dropdown"/></object>)");
    auto& dropdown = *canvas.FindChild("Box")->GetComponent<Dropdown>();
    std::vector<int> changes;
    dropdown.OnChanged().Subscribe(&_listener, [&](int value) { changes.push_back(value); });
    dropdown.SetTexts({"One", "Two", "Three"});
    RunFrames();
    const Camera& camera = *Camera::ForLayer(canvas.Layer());
    Tap(camera.WorldToScreen(dropdown.GetTransform().Position()));
    RunFrames();
    ASSERT_TRUE(dropdown.IsOpen());
    // A row's object bears its text as its name, and "Three" is at index 2, the value expected
    // below.
    const Ref<SceneObject> row = dropdown.Object().FindChild("Popup/List/Viewport/Rows/Three");
    ASSERT_TRUE(row);
    Tap(camera.WorldToScreen(row->GetTransform().Position()));
    RunFrames();
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_THAT(changes, testing::ElementsAre(2));
}

}  // namespace
}  // namespace ottra
