#pragma once

#include <array>
#include <span>

#include "editor/map/MapEditorBehaviour.h"
#include "editor/map/Rect.h"
#include "editor/map/TextureMaterials.h"
#include "editor/map/Vertex.h"
#include "engine/draw/Material.h"
#include "engine/draw/Mesh.h"

namespace ottra::editor::map {

class Point;

/// The colours that the debug drawing names.
namespace colors {
inline constexpr Color RED{1, 0, 0, 1};
inline constexpr Color GREEN{0, 1, 0, 1};
inline constexpr Color BLUE{0, 0, 1, 1};
inline constexpr Color CYAN{0, 1, 1, 1};
}  // namespace colors

/// Draws the builder's inspection lines, shapes and pictures. It draws only while a component of the builder paints
/// for the view camera, and then in that component's own space.
class DrawUtils final : public MapEditorBehaviour {
public:
    static void Describe(Schema<DrawUtils>& schema);

    /// Shows the vertices' colours alone.
    const MaterialPtr& LineMat() const { return _lineMaterial; }
    /// A copy of the texture source showing the sprite's picture, made once for each sprite name. Null for no sprite.
    MaterialPtr GetTextureMaterial(const SpritePtr& sprite);

    /// The chain of points, left open, then a diamond of half-size `r` on each point.
    void DrawPolygonWithPoints(std::span<Point* const> points, Color color, float r, Color pointsColor);
    /// Closed outlines; nothing for fewer than two points.
    void DrawPoly(std::span<const Vec2> points, Color color);
    void DrawPoly(std::span<const Vertex> points, Color color);
    /// Between the points' local positions.
    void DrawLine(const Point& p1, const Point& p2, Color color);
    void DrawLine(Vec2 p1, Vec2 p2, Color color);
    /// Each end in the colour at half brightness, with its own vertex's opacity held to 0.5..1.
    void DrawLine(const Vertex& p1, const Vertex& p2, Color color);
    /// A filled diamond.
    void DrawPoint(float x, float y, float r, Color color);
    void DrawRect(const Rect& rect, Color color);
    void DrawFiledRect(const Rect& rect, Color borderColor, Color fillColor);
    void DrawHLine(float x, float y, float width, Color color);
    void DrawVLine(float x, float y, float height, Color color);
    /// The whole picture stretched over the rectangle; nothing without a sprite.
    void DrawImage(const Rect& rect, const SpritePtr& sprite, Color color);
    /// Filled triangles, three corners each, through a material.
    void DrawTriangles(std::span<const ottra::Vertex> corners, const Material& material);

private:
    friend class MapEditorBehaviour;

    /// Window pixels, whatever the zoom.
    static constexpr float LINE_WIDTH = 1.5f;

    void OnWake() override;
    void OnDestroy() override;

    void Begin(Painter& painter) { _painter = &painter; }
    void End() { _painter = nullptr; }
    void Line(Vec2 from, Vec2 to, Color fromColor, Color toColor);

    MaterialPtr _textureMaterialSource;
    MaterialPtr _lineMaterial;
    TextureMaterials _textureMaterials;
    Painter* _painter = nullptr;
};

using IDrawUtils = DrawUtils;

}  // namespace ottra::editor::map
