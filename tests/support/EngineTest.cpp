/*
 * Drives the engine by hand from a test: the virtual clock moves a fixed step with each frame that
 * is run here. Waiting, scene loading and input all come down to RunFrames, and input is first
 * queued on the virtual window. Layouts and scenes are provided as text under a name and must be
 * there before they are loaded.
 */
#include "support/EngineTest.h"

#include <utility>

#include "base/Numbers.h"
#include "engine/schema/LayoutLibrary.h"

namespace ottra::test {
namespace {

// The engine takes a finished registry, so registration happens before it is built. The check is
// needed because the default registration is an empty function, and calling one throws.
ComponentRegistry RegistryFrom(const std::function<void(ComponentRegistry&)>& registration) {
    ComponentRegistry registry;
    if (registration) {
        registration(registry);
    }
    return registry;
}

}  // namespace

EngineTest::EngineTest(const Registration& registration, const platform::PlatformOptions& options)
    : _platform(options), _engine(RegistryFrom(registration)) {}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock goes first, so that code running in the frame reads a time that already
        // includes it.
        _platform.virtualClock->Advance(FRAME_SECONDS);
        _engine.RunFrame(FRAME_SECONDS);
    }
}

void EngineTest::RunSeconds(float seconds) {
    // Rounds to the nearest frame: 0.1 seconds is 6 frames, and anything under half a frame runs
    // none.
    RunFrames(RoundToInt(seconds / FRAME_SECONDS));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float timeout) {
    // The condition is tested before the budget, so one that already holds costs no frame, and the
    // last frame is still followed by a test. The default of 30 seconds allows 1800 frames.
    for (int framesLeft = RoundToInt(timeout / FRAME_SECONDS); !condition(); --framesLeft) {
        if (framesLeft == 0) {
            return false;
        }
        // Polled ahead of the frame, so that what arrives can be handled in it and seen by the
        // next test of the condition.
        _platform.http.Poll(FRAME_SECONDS);
        RunFrames();
    }
    return true;
}

void EngineTest::ProvideLayout(std::string name, std::string xml) {
    _engine.Layouts().LayoutFiles().Provide(std::move(name), std::move(xml));
}

void EngineTest::ProvideScene(std::string name, std::string xml) {
    _engine.Layouts().SceneFiles().Provide(std::move(name), std::move(xml));
}

SceneObject& EngineTest::Build(std::string xml, ParentArg parent) {
    // The counter gives each inline layout its own name, Inline1, Inline2 and so on, so a later
    // one does not take the place of an earlier one.
    const std::string name = "Inline" + std::to_string(++_layoutCount);
    ProvideLayout(name, std::move(xml));
    return Instantiate(name, parent);
}

void EngineTest::LoadScene(std::string_view name) {
    _engine.Scenes().Load(name);
    RunFrames(2);
}

void EngineTest::MoveMouse(Vec2 position) {
    Send(platform::MouseMoved{position});
}

void EngineTest::Press(Vec2 position) {
    Send(platform::MouseButtonChanged{.position = position, .isDown = true});
}

void EngineTest::Release(Vec2 position) {
    Send(platform::MouseButtonChanged{.position = position, .isDown = false});
}

void EngineTest::Tap(Vec2 position) {
    // Press and release each run a frame, so the engine meets them in separate frames.
    Press(position);
    Release(position);
}

void EngineTest::PressKey(const std::string& key) {
    Send(platform::KeyChanged{key, true});
    Send(platform::KeyChanged{key, false});
}

void EngineTest::Type(std::string text) {
    Send(platform::TextTyped{std::move(text)});
}

void EngineTest::Resize(int width, int height) {
    _platform.virtualWindow->Resize(width, height);
    RunFrames();
}

void EngineTest::Send(platform::InputEvent event) {
    _platform.virtualWindow->Push(std::move(event));
    RunFrames();
}

}  // namespace ottra::test
