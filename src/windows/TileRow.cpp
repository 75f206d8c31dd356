/*
 * Moves the content of a scroll view so that a chosen tile reaches the origin, and gives way when
 * the view itself moves. Settle comes before the first SlideTo if the tile places depend on the
 * fitter.
 */
#include "windows/TileRow.h"

#include "engine/layout/ContentFitter.h"
#include "engine/widgets/ScrollView.h"

namespace ottra::windows {

TileRow::TileRow(Component* owner, Ref<SceneObject> content, Ref<ScrollView> scrollView)
    : _content(std::move(content)), _scrollView(std::move(scrollView)), _slide(owner) {}

// The reference is taken by value because the routine goes on after the caller's own variable may
// be gone.
Routine TileRow::Settle(Ref<SceneObject> content) {
    const Ref<ContentFitter> fitter = content->GetComponent<ContentFitter>();
    for (int pass = 0; pass < 2; ++pass) {
        co_await NextFrame{};
        if (fitter) {
            // Switching the fitter off and on makes it fit again. Without a fitter the routine
            // still waits its three frames.
            fitter->SetEnabled(false);
            fitter->SetEnabled(true);
        }
    }
    co_await NextFrame{};
}

void TileRow::SlideTo(Vec2 tilePlace, float seconds) {
    Transform& content = _content->GetTransform();
    const Vec2 from = content.LocalPosition();
    // The content moves against the tile: for a tile at x 300 it goes to x -300, while its y stays
    // as it was.
    const float to = -tilePlace.x;
    _slide.Interpolate<float>(0, 1, seconds, [&content, from, to](float progress) {
        content.SetLocalPosition(
            {Interpolations::Interpolate(from.x, to, progress, INTERPOLATE_TYPE_SIN_DECEL), from.y});
    });
}

bool TileRow::IsMoving() const {
    return Length(_scrollView->Velocity()) > DRAG_VELOCITY;
}

void TileRow::StopSlideWhileMoving() {
    if (IsMoving()) {
        // Otherwise the slide would keep writing the position against the player's drag.
        _slide.Skip();
    }
}

}  // namespace ottra::windows
