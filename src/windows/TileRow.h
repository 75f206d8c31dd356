#pragma once

#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class ScrollView;
}  // namespace ottra

namespace ottra::windows {

/// A row of tiles in a horizontal scroll view that slides a chosen tile to the view's origin. A drag takes over from a
/// slide under way. The window that shows the row owns it.
class TileRow {
public:
    /// In units per second: at this speed or slower the row counts as resting.
    static constexpr float DRAG_VELOCITY = 0.01f;

    /// `content` is the scroll view's content, the tiles' parent; the slides run on the owner's routines.
    TileRow(Component* owner, Ref<SceneObject> content, Ref<ScrollView> scrollView);

    /// Ends once the content's fitter has placed every tile: it fits twice, a frame apart, and waits one frame more.
    static Routine Settle(Ref<SceneObject> content);

    /// Over that many seconds (0: at once), until a tile at that place of the content stands at the view's origin.
    void SlideTo(Vec2 tilePlace, float seconds);
    /// Whether the player drags or flings the row.
    bool IsMoving() const;
    /// From the owner's late frame.
    void StopSlideWhileMoving();

private:
    Ref<SceneObject> _content;
    Ref<ScrollView> _scrollView;
    CoroutineInterpolator _slide;
};

}  // namespace ottra::windows
