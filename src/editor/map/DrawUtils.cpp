/*
 * Draws the builder's lines, diamonds, rectangles, images and triangles through the current
 * painter. The line and outline methods all end in Line, which applies the line material's tint
 * and one fixed width; filled shapes go to the painter directly as quads or triangles. While no
 * painter is set, the drawing calls do nothing. Images take their material from a store keyed by
 * sprite, which OnWake gives its source and OnDestroy empties.
 */
#include "editor/map/DrawUtils.h"

#include <algorithm>
#include <memory>

#include "editor/map/Point.h"
#include "engine/draw/Painter.h"
#include "engine/schema/Schema.h"

namespace ottra::editor::map {
namespace {

// The colour's own alpha is dropped for the given one, held to at least 0.5 so that a line never
// fades out: 0.2 becomes 0.5.
Color HalfBright(Color color, float alpha) {
    return {color.r / 2, color.g / 2, color.b / 2, std::clamp(alpha, 0.5f, 1.0f)};
}

// The type is spelled out in full because plain Vertex means the builder's own outline vertex in
// this namespace.
ottra::Vertex Corner(Vec2 position, Vec2 uv, Color color) {
    return {position, uv, color};
}

}  // namespace

void DrawUtils::Describe(Schema<DrawUtils>& schema) {
    schema.Inherit<Drawable>();
    schema.Required("textureMaterialSource", &DrawUtils::_textureMaterialSource);
}

void DrawUtils::OnWake() {
    _lineMaterial = std::make_shared<Material>();
    _textureMaterials.SetSource(_textureMaterialSource);
}

void DrawUtils::OnDestroy() {
    _lineMaterial.reset();
    _textureMaterials.Clear();
}

MaterialPtr DrawUtils::GetTextureMaterial(const SpritePtr& sprite) {
    return _textureMaterials.Get(sprite);
}

// Draws an open chain: unlike DrawPoly, it does not join the last point to the first. The pointers
// must not be null.
void DrawUtils::DrawPolygonWithPoints(std::span<Point* const> points, Color color, float r, Color pointsColor) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        DrawLine(*points[i - 1], *points[i], color);
    }
    for (const Point* point : points) {
        DrawPoint(point->XLocal(), point->YLocal(), r, pointsColor);
    }
}

void DrawUtils::DrawPoly(std::span<const Vec2> points, Color color) {
    // One point has nothing to be joined to, and taking the back or front of an empty list is
    // undefined.
    if (points.size() < 2) {
        return;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        DrawLine(points[i - 1], points[i], color);
    }
    DrawLine(points.back(), points.front(), color);
}

void DrawUtils::DrawPoly(std::span<const Vertex> points, Color color) {
    if (points.size() < 2) {
        return;
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        DrawLine(points[i - 1], points[i], color);
    }
    DrawLine(points.back(), points.front(), color);
}

void DrawUtils::DrawLine(const Point& p1, const Point& p2, Color color) {
    DrawLine(Vec2(p1.XLocal(), p1.YLocal()), Vec2(p2.XLocal(), p2.YLocal()), color);
}

void DrawUtils::DrawLine(Vec2 p1, Vec2 p2, Color color) {
    Line(p1, p2, color, color);
}

// Each end is shaded by its own vertex's alpha, so the two ends of a line may differ.
void DrawUtils::DrawLine(const Vertex& p1, const Vertex& p2, Color color) {
    Line(p1.Pos(), p2.Pos(), HalfBright(color, p1.Alpha()), HalfBright(color, p2.Alpha()));
}

void DrawUtils::DrawPoint(float x, float y, float r, Color color) {
    if (!_painter) {
        return;
    }
    // The radius runs from the centre to a corner: 24 at (100, 100) puts corners at (76, 100),
    // (100, 76), (124, 100) and (100, 124).
    const Quad diamond{Corner({x - r, y}, {}, color), Corner({x, y - r}, {}, color), Corner({x + r, y}, {}, color),
                       Corner({x, y + r}, {}, color)};
    _painter->DrawQuad(diamond);
}

void DrawUtils::DrawRect(const Rect& rect, Color color) {
    const auto corners = rect.Polygon();  // Left bottom, left top, right top, right bottom.
    // Takes the corners the other way round and repeats the first, so that four lines close the
    // outline.
    const std::array<Vec2, 5> strip{corners[0], corners[3], corners[2], corners[1], corners[0]};
    for (std::size_t i = 1; i < strip.size(); ++i) {
        Line(strip[i - 1], strip[i], color, color);
    }
}

void DrawUtils::DrawFiledRect(const Rect& rect, Color borderColor, Color fillColor) {
    if (_painter) {
        const auto corners = rect.Polygon();
        _painter->DrawQuad({Corner(corners[0], {}, fillColor), Corner(corners[3], {}, fillColor),
                            Corner(corners[2], {}, fillColor), Corner(corners[1], {}, fillColor)});
    }
    // Drawn after the fill, so that the border is not covered by it.
    DrawRect(rect, borderColor);
}

// The position is the middle of the line: x = 100 with a width of 40 runs from 80 to 120.
void DrawUtils::DrawHLine(float x, float y, float width, Color color) {
    Line({x - width / 2, y}, {x + width / 2, y}, color, color);
}

void DrawUtils::DrawVLine(float x, float y, float height, Color color) {
    Line({x, y - height / 2}, {x, y + height / 2}, color, color);
}

void DrawUtils::DrawImage(const Rect& rect, const SpritePtr& sprite, Color color) {
    const MaterialPtr material = GetTextureMaterial(sprite);
    if (!_painter || !material) {
        return;
    }
    const auto corners = rect.Polygon();
    const Color shade = color * material->color;
    // Texture coordinates follow the same corner order as the positions, with (0, 0) at the left
    // bottom, so the image stands upright over the texture's full range.
    _painter->DrawQuad({Corner(corners[0], {0, 0}, shade), Corner(corners[3], {1, 0}, shade),
                        Corner(corners[2], {1, 1}, shade), Corner(corners[1], {0, 1}, shade)},
                       material->texture.get());
}

void DrawUtils::DrawTriangles(std::span<const ottra::Vertex> corners, const Material& material) {
    if (!_painter) {
        return;
    }
    // Three corners in a row make a triangle, and one or two left over are ignored: seven corners
    // give two triangles.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        // A copy, so the tint does not change the caller's corners.
        std::array<ottra::Vertex, 3> triangle{corners[i], corners[i + 1], corners[i + 2]};
        for (ottra::Vertex& corner : triangle) {
            corner.color = corner.color * material.color;
        }
        _painter->DrawTriangle(triangle, material.texture.get());
    }
}

void DrawUtils::Line(Vec2 from, Vec2 to, Color fromColor, Color toColor) {
    if (_painter) {
        // The line material exists only between OnWake and OnDestroy; outside that span lines keep
        // their plain colours.
        const Color tint = _lineMaterial ? _lineMaterial->color : Color::WHITE;
        _painter->DrawLine(from, to, fromColor * tint, toColor * tint, LINE_WIDTH);
    }
}

}  // namespace ottra::editor::map
