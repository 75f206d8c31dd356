#pragma once

#include "platform/Window.h"

struct SDL_Window;

namespace ottra::platform {

/// An SDL window with its OpenGL ES 3 context.
class GlSurface {
public:
    enum class eKind { ON_DESKTOP, OFFSCREEN };

    /// Throws `StartupError` when there is no display for it, or no such context.
    GlSurface(eKind kind, const WindowOptions& options);
    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;
    ~GlSurface();

    SDL_Window* Handle() const { return _window; }
    void Bind() const;

private:
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace ottra::platform
