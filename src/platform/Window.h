#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "platform/InputEvent.h"

namespace ottra::platform {

struct WindowOptions {
    std::string title = "Ottra Merivale Solitaire";
    int width = 1280;
    int height = 720;
    bool isFullscreen = false;
};

/// The surface that the game is drawn on, and where its input comes from.
class Window {
public:
    static constexpr float USUAL_DPI = 96;

    virtual ~Window() = default;

    /// Whole pixels; never zero, even while minimised.
    virtual Vec2 Size() const = 0;
    /// Dots per inch; never zero.
    virtual float Dpi() const = 0;
    /// The pixels that no notch covers: on a desktop, all of them.
    Rect SafeArea() const { return {Vec2(), Size()}; }

    virtual bool IsMinimised() const = 0;
    virtual bool IsFullscreen() const = 0;
    virtual void SetFullscreen(bool isFullscreen) = 0;
    /// Keeps the display from blanking or locking while the game is on screen, as a phone keeps its screen lit for a
    /// game in front.
    virtual void KeepScreenAwake() = 0;

    /// The oldest event not yet taken.
    virtual std::optional<InputEvent> PollEvent() = 0;
    /// Sleeps until there is an event, for `seconds` at most.
    virtual void WaitForEvent(double seconds) = 0;

    /// Makes an OpenGL ES 3 context current. Throws `StartupError` when the machine has none.
    virtual void BindGl() = 0;
    /// Shows what has been drawn, in step with the display where the driver can do that.
    virtual void Present() = 0;
};

/// Opens a resizable window on the desktop, in which F11 switches to full screen and back.
/// Throws `StartupError` when there is no display or no OpenGL ES 3.
std::unique_ptr<Window> OpenDesktopWindow(const WindowOptions& options);

class GlSurface;

/// A window that nobody sees, fed by a script or a test. It needs GL only from its first screenshot on.
class VirtualWindow final : public Window {
public:
    explicit VirtualWindow(const WindowOptions& options);
    ~VirtualWindow() override;

    void Push(InputEvent event) { _events.push_back(std::move(event)); }
    /// Takes effect at once, and queues the event that says so.
    void Resize(int width, int height);

    Vec2 Size() const override { return _size; }
    float Dpi() const override;
    bool IsMinimised() const override { return false; }
    bool IsFullscreen() const override { return _isFullscreen; }
    void SetFullscreen(bool isFullscreen) override { _isFullscreen = isFullscreen; }
    void KeepScreenAwake() override {}
    std::optional<InputEvent> PollEvent() override;
    void WaitForEvent(double /*seconds*/) override {}
    void BindGl() override;
    void Present() override {}

private:
    Vec2 _size;
    bool _isFullscreen;
    std::deque<InputEvent> _events;
    std::unique_ptr<GlSurface> _surface;
};

}  // namespace ottra::platform
