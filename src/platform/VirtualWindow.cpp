/*
 * Runs a window without a screen: size and full-screen state are plain fields, and events wait in
 * a queue that `Push` and `Resize` fill and `PollEvent` empties from the front. The GL surface is
 * made on the first `BindGl` and reused after that.
 */
#include "platform/GlSurface.h"
#include "platform/Window.h"

namespace ottra::platform {
namespace {

Vec2 SizeOf(int width, int height) {
    // A request for 1280 by 0 becomes 1280 by 1, because `Size` promises never to be zero.
    return {std::max(width, 1), std::max(height, 1)};
}

}  // namespace

VirtualWindow::VirtualWindow(const WindowOptions& options)
    : _size(SizeOf(options.width, options.height)), _isFullscreen(options.isFullscreen) {}

VirtualWindow::~VirtualWindow() = default;

void VirtualWindow::Resize(int width, int height) {
    _size = SizeOf(width, height);
    Push(WindowChanged{});
}

float VirtualWindow::Dpi() const {
    return USUAL_DPI;
}

std::optional<InputEvent> VirtualWindow::PollEvent() {
    if (_events.empty()) {
        return std::nullopt;
    }
    InputEvent event = std::move(_events.front());
    _events.pop_front();
    return event;
}

void VirtualWindow::BindGl() {
    if (!_surface) {
        // Screenshots are drawn into a buffer of their own, so the surface's size does not matter.
        _surface = std::make_unique<GlSurface>(GlSurface::eKind::OFFSCREEN, WindowOptions{.width = 1, .height = 1});
    }
    _surface->Bind();
}

}  // namespace ottra::platform
