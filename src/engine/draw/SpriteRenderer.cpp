/*
 * Draws a sprite as a nine-slice over a rectangle worked out from size and pivot at each call, so
 * a change to either needs no refresh.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/draw/Painter.h"
#include "engine/schema/Schema.h"

namespace ottra {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Inherit<Drawable>();
    schema.Field("sprite", &SpriteRenderer::_sprite);
    schema.Field("size", &SpriteRenderer::_size);
}

Vec2 SpriteRenderer::Size() const {
    // Only a size equal to zero as a whole falls back to the sprite's own; (0, 5) is kept.
    return _size == Vec2() && _sprite ? _sprite->size : _size;
}

Rect SpriteRenderer::LocalBounds() const {
    // A size of (4, 2) with a pivot of (0.5, 0.5) starts the rectangle at (-2, -1).
    return _sprite ? Rect::FromSize(-Size() * _sprite->pivot, Size()) : Rect();
}

void SpriteRenderer::Draw(Painter& painter) {
    if (_sprite) {
        const Rect bounds = LocalBounds();
        painter.DrawNineSlice(*_sprite, bounds, bounds);
    }
}

}  // namespace ottra
