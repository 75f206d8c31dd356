/*
 * Starts the interface services, camera and window stack, then gives tests ways to find, read and
 * tap things in the topmost popup. Lookups go through `Top` and `FindOnTop`, so they follow the
 * stack as popups open and close.
 */
#include "windows/PopupTest.h"

#include "app/Components.h"
#include "base/Text.h"
#include "engine/draw/Camera.h"
#include "engine/text/Label.h"
#include "ui/InputLock.h"
#include "ui/window/WindowManager.h"

namespace ottra::windows::test {

PopupTest::PopupTest() : EngineTest(app::RegisterComponents) {
    Instantiate("kit/UiServices");
    Instantiate("kit/InterfaceCamera");
    Instantiate("kit/Windows");
    RunFrames(2);
}

// Runs a fixed second; longer animations need `RunSeconds`.
void PopupTest::Settle() {
    RunSeconds(1);
}

// Unlike `OpenPopups`, this does not pass over a window that is closing.
Ref<SceneObject> PopupTest::Top() const {
    const auto& open = WindowManager::Inst()->OpenWindows();
    return open.empty() ? Ref<SceneObject>() : Ref<SceneObject>(&open.back()->Object());
}

Ref<SceneObject> PopupTest::FindOnTop(std::string_view path) const {
    Ref<SceneObject> found = Top();
    for (const std::string& name : Split(path, "/")) {
        // Once a name is not found, the result stays empty for the rest of the path.
        found = found ? found->FindDescendant(name) : Ref<SceneObject>();
    }
    return found;
}

// A missing object reads as an empty text.
std::string PopupTest::TextOnTop(std::string_view name) const {
    const Ref<SceneObject> object = FindOnTop(name);
    return object ? object->GetComponentInChildren<Label>()->Text() : "";
}

void PopupTest::TapOnTop(std::string_view name) {
    const Ref<SceneObject> object = FindOnTop(name);
    // A failure leaves only this helper; the calling test goes on.
    ASSERT_TRUE(object && object->IsActiveInHierarchy()) << name << " is not shown";
    const Transform& transform = object->GetTransform();
    Tap(Camera::ForLayer(object->Layer())->WorldToScreen(transform.LocalToWorld(transform.LocalRect().Center())));
}

std::vector<std::string> PopupTest::OpenPopups() const {
    std::vector<std::string> names;
    for (const auto& window : WindowManager::Inst()->OpenWindows()) {
        if (window && !window->IsClosing()) {
            names.push_back(window->Object().Name());
        }
    }
    return names;
}

}  // namespace ottra::windows::test
