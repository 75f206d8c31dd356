#pragma once

#include <string>
#include <string_view>

#include "support/EngineTest.h"

namespace ottra::test {

/// An engine with the real interface kit in place: services, camera, a window stack, and a canvas to build on.
class UiTest : public EngineTest {
protected:
    explicit UiTest(const Registration& moreComponents = {});

    /// Builds a layout on the canvas and runs the frame in which it starts.
    SceneObject& Show(std::string xml);
    /// Where the object's pivot is in the window.
    static Vec2 OnScreen(const SceneObject& object);

private:
    Ref<SceneObject> _canvas;
};

}  // namespace ottra::test
