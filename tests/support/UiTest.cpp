/*
 * Puts the interface kit on top of the test engine. Components are registered while the base is
 * built, ahead of the layouts made from them, and the canvas becomes the parent of whatever Show
 * builds.
 */
#include "support/UiTest.h"

#include "engine/draw/Camera.h"
#include "ui/Components.h"

namespace ottra::test {

UiTest::UiTest(const Registration& moreComponents)
    : EngineTest([&moreComponents](ComponentRegistry& registry) {
          RegisterUiComponents(registry);
          // The default argument is an empty function, which must not be called.
          if (moreComponents) {
              moreComponents(registry);
          }
      }) {
    Instantiate("kit/UiServices");
    Instantiate("kit/InterfaceCamera");
    Instantiate("kit/Windows");
    _canvas = &Instantiate("kit/Canvas");
    RunFrames(2);
}

SceneObject& UiTest::Show(std::string xml) {
    SceneObject& object = Build(std::move(xml), _canvas);
    RunFrames();
    return object;
}

Vec2 UiTest::OnScreen(const SceneObject& object) {
    // The camera is that of the object's own layer, so the result holds for the layer on which the
    // object is drawn.
    return Camera::ForLayer(object.Layer())->WorldToScreen(object.GetTransform().Position());
}

}  // namespace ottra::test
