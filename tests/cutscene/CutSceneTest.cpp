/*
 * Sets up the interface that cut scenes run in, then starts and taps through scenes for the tests
 * derived from it. Start's callback fills _end and _endCount, which stay as they are until a test
 * resets them.
 */
#include "cutscene/CutSceneTest.h"

#include "app/Components.h"
#include "cutscene/CutSceneText.h"
#include "engine/draw/Camera.h"

namespace ottra::test {

CutSceneTest::CutSceneTest() : EngineTest(app::RegisterComponents) {
    Instantiate("kit/UiServices");
    Instantiate("kit/InterfaceCamera");
    Instantiate("kit/Windows");
    RunFrames(2);
}

Ref<CutSceneManager> CutSceneTest::Start(const std::string& name, bool showOnTop, bool hasShare) {
    CutSceneManager::Create(
        name,
        [this](bool isShare) {
            _end = isShare;
            ++_endCount;
        },
        showOnTop, hasShare);
    Ref<SceneObject> scene = SceneObject::Find(name);
    return scene ? scene->GetComponent<CutSceneManager>() : nullptr;
}

void CutSceneTest::TapScreen() {
    Tap({640, 360});
}

// Looks before each tap, because a tap on a completed last page would go on to the next line or
// close the scene. Ten taps at most keep a stuck line from looping forever.
void CutSceneTest::FinishLine(const Ref<CutSceneManager>& scene) {
    for (int taps = 0; taps < 10 && scene; ++taps) {
        RunSeconds(0.4f);
        const Ref<CutSceneText> box = scene ? scene->CurrentText() : nullptr;
        if (!box || (box->IsLastString() && box->State() == CutSceneText::eState::TEXT_PART_SHOW_COMPLETE)) {
            return;
        }
        TapScreen();
    }
}

Vec2 CutSceneTest::OnScreen(const SceneObject& object) {
    return Camera::ForLayer(object.Layer())->WorldToScreen(object.GetTransform().Position());
}

}  // namespace ottra::test
