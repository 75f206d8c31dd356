#pragma once

#include <optional>
#include <string>

#include "cutscene/CutSceneManager.h"
#include "support/EngineTest.h"

namespace ottra::test {

/// The whole game's components and the interface kit, with the real cut-scene layouts and strings.
class CutSceneTest : public EngineTest, public Lifetime {
protected:
    CutSceneTest();

    /// Starts a scene as the game's callers do, and remembers its end.
    Ref<CutSceneManager> Start(const std::string& name, bool showOnTop = false, bool hasShare = false);
    /// Taps the middle of the window, which reaches the dialog box wherever it is.
    void TapScreen();
    /// Taps until the line on show has been typed to its last page, or the scene has gone.
    void FinishLine(const Ref<CutSceneManager>& scene);
    /// Where the object's pivot is in the window.
    static Vec2 OnScreen(const SceneObject& object);

    std::optional<bool> _end;  ///< The callback's `isShare`; empty until it has come.
    int _endCount = 0;
};

}  // namespace ottra::test
