#include "platform/GlSurface.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <string>

#include "platform/StartupError.h"

namespace ottra::platform {
namespace {

constexpr int MIN_WINDOW_SIDE = 320;

void StartVideo(GlSurface::eKind kind) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        return;
    }
    if (kind == GlSurface::eKind::OFFSCREEN) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to choose, SDL would fall back on a driver that shows nothing, and the game would run unseen.
        // The player's own SDL_VIDEODRIVER still wins.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw StartupError(fmt::format("Cannot open a window: no display was found ({}).", SDL_GetError()));
    }
}

}  // namespace

GlSurface::GlSurface(eKind kind, const WindowOptions& options) {
    StartVideo(kind);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.isFullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        const std::string reason = SDL_GetError();
        Close();
        throw StartupError(fmt::format("Cannot draw: this machine offers no OpenGL ES 3 ({}).", reason));
    }
    // Holds the driver, like the video system, until the process ends. Drivers free little when they are unloaded,
    // and the leak checker would blame the game.
    SDL_GL_LoadLibrary(nullptr);
    if (kind == eKind::ON_DESKTOP) {
        SDL_SetWindowMinimumSize(_window, MIN_WINDOW_SIDE, MIN_WINDOW_SIDE);
        SDL_GL_SetSwapInterval(1);
    }
}

GlSurface::~GlSurface() {
    Close();
}

void GlSurface::Bind() const {
    SDL_GL_MakeCurrent(_window, _context);
}

void GlSurface::Close() {
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
}

}  // namespace ottra::platform
