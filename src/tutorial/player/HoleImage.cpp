/*
 * Draws a sprite in the middle of a rectangle and fills the rest from its left edge. Draw lets
 * BuildMesh lay out the quads around the origin, then shifts them into place.
 */
#include "tutorial/player/HoleImage.h"

#include "engine/draw/Painter.h"
#include "engine/schema/Schema.h"

namespace ottra::tutorial {

void HoleImage::Describe(Schema<HoleImage>& schema) {
    schema.Inherit<Image>();
    schema.Field("centralImageSize", &HoleImage::_centralImageSize);
}

Mesh HoleImage::BuildMesh(Vec2 h, Vec2 c, Color color) {
    Mesh mesh;
    const auto quad = [&](Vec2 a, Vec2 ua, Vec2 b, Vec2 ub, Vec2 d, Vec2 ud, Vec2 e, Vec2 ue) {
        mesh.AddQuad({Vertex{a, ua, color}, Vertex{b, ub, color}, Vertex{d, ud, color}, Vertex{e, ue, color}});
    };
    // The picture whole in the centre; the bands only sample its left edge (u = 0).
    quad({-c.x, -c.y}, {0, 0}, {-c.x, c.y}, {0, 1}, {c.x, c.y}, {1, 1}, {c.x, -c.y}, {1, 0});
    // The side bands take the full height and the other two only the centre's width, so no band
    // covers another. With h (400, 300) and c (50, 50), this one spans x -400 to -50.
    quad({-h.x, -h.y}, {0, 0}, {-h.x, h.y}, {0, 1}, {-c.x, h.y}, {0, 1}, {-c.x, -h.y}, {0, 0});
    quad({c.x, -h.y}, {0, 0}, {c.x, h.y}, {0, 1}, {h.x, h.y}, {0, 1}, {h.x, -h.y}, {0, 0});
    quad({-c.x, c.y}, {0, 0}, {-c.x, h.y}, {0, 1}, {c.x, h.y}, {0, 1}, {c.x, c.y}, {0, 0});
    quad({-c.x, -c.y}, {0, 0}, {-c.x, -h.y}, {0, 1}, {c.x, -h.y}, {0, 1}, {c.x, -c.y}, {0, 0});
    return mesh;
}

void HoleImage::Draw(Painter& painter) {
    const SpritePtr& sprite = GetSprite();
    if (!sprite) {
        return;
    }
    const Rect rect = GetTransform().LocalRect();
    Mesh mesh = BuildMesh(rect.Size() / 2.0f, _centralImageSize / 2.0f, GetColor());
    for (Vertex& vertex : mesh.vertices) {
        // A rectangle from (0, 0) to (800, 600) moves the mesh by (400, 300).
        vertex.position += rect.Center();
    }
    painter.DrawMesh(mesh, sprite.get());
}

}  // namespace ottra::tutorial
