#pragma once

#include <utility>

#include "engine/draw/Drawable.h"
#include "engine/resources/Sprite.h"

namespace ottra {

/// Shows a sprite in the world, with the sprite's own pivot on the object's position.
class SpriteRenderer : public Drawable {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    /// The size that it is drawn at: the sprite's own unless another was set. A nine-slice keeps its borders.
    Vec2 Size() const;
    /// Zero goes back to the sprite's own size.
    void SetSize(Vec2 size) { _size = size; }

    /// In the object's own space; empty without a sprite.
    Rect LocalBounds() const;
    Rect WorldBounds() const { return GetTransform().WorldMatrix().Bounds(LocalBounds()); }

private:
    void Draw(Painter& painter) override;

    SpritePtr _sprite;
    Vec2 _size;
};

}  // namespace ottra
