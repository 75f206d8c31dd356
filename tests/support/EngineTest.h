#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/schema/ComponentRegistry.h"
#include "platform/Platform.h"

namespace ottra::test {

/// Runs the real engine without a display or GL: a 1280x720 window, a temporary data folder and virtual time.
///
///     class ButtonTest : public test::EngineTest {
///     protected:
///         ButtonTest() : EngineTest(ui::RegisterComponents) {}
///     };
class EngineTest : public testing::Test {
protected:
    static constexpr float FRAME_SECONDS = 1.0f / 60;

    using Registration = std::function<void(ComponentRegistry&)>;

    explicit EngineTest(const Registration& registration = {}, const platform::PlatformOptions& options = {});

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Runs frames until the condition holds. False when it still does not after `timeout` virtual seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float timeout = 30);

    /// Makes the XML known under a name, as if it were a file.
    void ProvideLayout(std::string name, std::string xml);
    void ProvideScene(std::string name, std::string xml);
    /// Instantiates a layout that is written in place.
    SceneObject& Build(std::string xml, ParentArg parent = nullptr);
    /// Replaces the loaded scenes, and runs the frame that does it and the one in which the new objects start.
    void LoadScene(std::string_view name);

    // Each of these runs the frames that deliver it. Positions are window pixels from the bottom left corner.
    void MoveMouse(Vec2 position);
    void Press(Vec2 position);
    void Release(Vec2 position);
    void Tap(Vec2 position);
    void PressKey(const std::string& key);
    void Type(std::string text);
    void Resize(int width, int height);
    void Send(platform::InputEvent event);

    platform::Platform _platform;
    Engine _engine;

private:
    int _layoutCount = 0;
};

}  // namespace ottra::test
