#pragma once

#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "support/EngineTest.h"
#include "ui/window/Window.h"

namespace ottra::windows::test {

/// The whole game's components with the interface services and a window stack, so that popups open from their real
/// layouts. Answers are written down by name in `_answers`.
class PopupTest : public ottra::test::EngineTest, public Lifetime {
protected:
    PopupTest();

    /// Runs until the window stack rests.
    void Settle();
    /// The open popup on top, or empty.
    Ref<SceneObject> Top() const;
    /// Taps the middle of that object in the popup on top, which must be shown.
    void TapOnTop(std::string_view name);
    /// Each name of the path lies anywhere below the one before it.
    Ref<SceneObject> FindOnTop(std::string_view path) const;
    std::string TextOnTop(std::string_view name) const;
    /// The names of the open popups, bottom first.
    std::vector<std::string> OpenPopups() const;

public:
    /// A callback that writes its answer down.
    template <class Result>
    auto Note() {
        return [this](Result result) { _answers.push_back(ToString(result)); };
    }
    auto NoteClosed() {
        return [this] { _answers.emplace_back("closed"); };
    }

protected:
    std::vector<std::string> _answers;
};

}  // namespace ottra::windows::test
