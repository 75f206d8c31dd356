#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/draw/Drawable.h"
#include "engine/draw/Mesh.h"
#include "engine/resources/Sprite.h"

namespace ottra {

/// Shows triangles, textured with a sprite or plain. Code hands it a `Mesh`; a layout gives it the corners of a convex
/// polygon, which cuts that piece out of the sprite as a `SpriteRenderer` would place it.
class MeshRenderer final : public Drawable {
public:
    static void Describe(Schema<MeshRenderer>& schema);

    const Mesh& GetMesh() const { return _mesh; }
    void SetMesh(Mesh mesh);

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

private:
    void Draw(Painter& painter) override;
    void CutPolygonFrom(const Sprite* sprite);

    Mesh _mesh;
    SpritePtr _sprite;
    std::vector<Vec2> _polygon;
    std::vector<Color> _cornerColors;
};

}  // namespace ottra
