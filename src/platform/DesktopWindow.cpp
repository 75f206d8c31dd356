/*
 * Opens an SDL window and turns SDL's events into the game's input events. PollEvent draws from
 * the queue, refreshes the sizes and the screen saver after a window event, takes the press of F11
 * for itself and translates the rest. Translate places the mouse through PixelAt, which relies on
 * the sizes Measure last stored.
 */
#include <SDL.h>

#include "platform/GlSurface.h"
#include "platform/Window.h"

namespace ottra::platform {
namespace {

std::optional<eMouseButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return eMouseButton::LEFT;
        case SDL_BUTTON_RIGHT: return eMouseButton::RIGHT;
        case SDL_BUTTON_MIDDLE: return eMouseButton::MIDDLE;
        default: return std::nullopt;
    }
}

std::optional<InputEvent> TranslateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusChanged{true};
        case SDL_WINDOWEVENT_FOCUS_LOST: return FocusChanged{false};
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED: return WindowChanged{};
        default: return std::nullopt;
    }
}

class DesktopWindow final : public Window {
public:
    explicit DesktopWindow(const WindowOptions& options) : _surface(GlSurface::eKind::ON_DESKTOP, options) {
        Measure();
    }

    Vec2 Size() const override { return _size; }

    float Dpi() const override {
        // Stays 0 when SDL cannot tell, which selects USUAL_DPI. Only the horizontal density is
        // asked for.
        float dpi = 0;
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_surface.Handle()), nullptr, &dpi, nullptr);
        return dpi > 0 ? dpi : USUAL_DPI;
    }

    bool IsMinimised() const override { return HasFlag(SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN); }
    // The desktop fullscreen flag contains this bit, so the mode set below is recognised too.
    bool IsFullscreen() const override { return HasFlag(SDL_WINDOW_FULLSCREEN); }

    void SetFullscreen(bool isFullscreen) override {
        SDL_SetWindowFullscreen(_surface.Handle(), isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }

    void KeepScreenAwake() override {
        _isKeptAwake = true;
        FollowVisibility();
    }

    std::optional<InputEvent> PollEvent() override {
        // Goes on past events that mean nothing to the game, so an absent result means that the
        // queue is empty.
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_WINDOWEVENT) {
                // Comes before the translation, so that mouse positions after a resize use the new
                // height and scale.
                Measure();
                FollowVisibility();
            }
            // Key repeat is left out, or holding F11 would switch back and forth.
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
                SetFullscreen(!IsFullscreen());
            } else if (auto translated = Translate(event)) {
                return translated;
            }
        }
        return std::nullopt;
    }

    // The null event leaves what arrived in the queue for PollEvent. A wait of 0.25 seconds
    // becomes 250 milliseconds; one below a millisecond becomes 0 and does not wait.
    void WaitForEvent(double seconds) override { SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000)); }
    void BindGl() override { _surface.Bind(); }
    void Present() override { SDL_GL_SwapWindow(_surface.Handle()); }

private:
    bool HasFlag(Uint32 flags) const { return (SDL_GetWindowFlags(_surface.Handle()) & flags) != 0; }

    /// Like a phone, which keeps a game's screen lit only while the game is in front: minimised, it lets it sleep.
    void FollowVisibility() const {
        if (!_isKeptAwake) {
            return;
        }
        if (IsMinimised()) {
            SDL_EnableScreenSaver();
        } else {
            SDL_DisableScreenSaver();
        }
    }

    // The drawable size is in pixels, the window size in points: 1600 by 1200 pixels over 800 by
    // 600 points gives a scale of 2. The lower bound of 1 keeps the division from meeting a zero.
    void Measure() {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(_surface.Handle(), &width, &height);
        _size = Max(Vec2(width, height), Vec2(1, 1));
        SDL_GetWindowSize(_surface.Handle(), &width, &height);
        _pixelsPerPoint = _size / Max(Vec2(width, height), Vec2(1, 1));
    }

    /// SDL counts points from the top; on a dense display a point is several pixels.
    Vec2 PixelAt(int x, int y) const {
        // With a height of 1200 pixels and a scale of 2, the point (100, 50) lies 100 pixels from
        // the top and becomes (200, 1100).
        const Vec2 fromTop = Vec2(x, y) * _pixelsPerPoint;
        return {fromTop.x, _size.y - fromTop.y};
    }

    std::optional<InputEvent> Translate(const SDL_Event& event) const {
        switch (event.type) {
            case SDL_MOUSEMOTION: return MouseMoved{PixelAt(event.motion.x, event.motion.y)};
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (const auto button = ButtonOf(event.button.button)) {
                    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
                    return MouseButtonChanged{PixelAt(event.button.x, event.button.y), *button, isDown};
                }
                return std::nullopt;
            case SDL_MOUSEWHEEL: return WheelTurned{event.wheel.preciseY};
            case SDL_KEYDOWN:
            // The name follows the keyboard layout, not the key's place on the board.
            case SDL_KEYUP: return KeyChanged{SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN};
            case SDL_TEXTINPUT: return TextTyped{event.text.text};
            case SDL_WINDOWEVENT: return TranslateWindowEvent(event.window);
            case SDL_QUIT: return QuitRequested{};
            default: return std::nullopt;
        }
    }

    GlSurface _surface;
    Vec2 _size;
    Vec2 _pixelsPerPoint;
    bool _isKeptAwake = false;
};

}  // namespace

std::unique_ptr<Window> OpenDesktopWindow(const WindowOptions& options) {
    return std::make_unique<DesktopWindow>(options);
}

}  // namespace ottra::platform
