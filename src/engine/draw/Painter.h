#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/Math.h"
#include "engine/draw/Mesh.h"
#include "engine/resources/Sprite.h"

namespace ottra {

class Camera;
class TextureCache;
struct DrawList;

/// What a `Drawable` draws with. Positions are in the space of `SetTransform`: at first, that of the drawable's object.
/// Shapes that the camera cannot see cost next to nothing, and a large sprite that comes near the view starts loading.
class Painter {
public:
    /// What is done to every colour drawn.
    struct Look {
        Color tint;
        float grey = 0;
        bool isAdditive = false;
    };

    Painter(DrawList& list, TextureCache& textures, const Camera& camera);

    /// The camera that is being drawn.
    const Camera& GetCamera() const { return _camera; }

    void SetTransform(const Affine& toWorld) { _toScreen = _worldToScreen * toWorld; }
    /// From the present space to window pixels.
    const Affine& ToScreen() const { return _toScreen; }
    /// Moves the present space by less than a pixel, so that its origin lies on a pixel's corner.
    void SnapToPixels();
    /// Window pixels for one unit of the present space, along the axis that is stretched more.
    float PixelsPerUnit() const;
    /// The same for something of the interface at its natural scale.
    float UsualPixelsPerUnit() const { return _usualPixelsPerUnit; }

    /// Whether any of the rectangle is in view. Asking also counts for `Drawable::OnViewChanged`.
    bool Sees(const Rect& rect);

    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color = {});
    /// Stretches only the middle of the sprite, and shows only what lies within `visible`. The borders shrink
    /// together when the rectangle is too small for them.
    void DrawNineSlice(const Sprite& sprite, const Rect& rect, const Rect& visible, float borderScale = 1);
    /// Without a sprite, these show the vertices' colours alone. Throws when an index is out of range.
    void DrawMesh(const Mesh& mesh, const Sprite* sprite = nullptr);
    void DrawQuad(const Quad& quad, const Sprite* sprite = nullptr);
    void DrawTriangle(const std::array<Vertex, 3>& triangle, const Sprite* sprite = nullptr);
    void FillRect(const Rect& rect, Color color);
    /// `width` is in window pixels, whatever the zoom.
    void DrawLine(Vec2 from, Vec2 to, Color color, float width = 1) { DrawLine(from, to, color, color, width); }
    void DrawLine(Vec2 from, Vec2 to, Color fromColor, Color toColor, float width = 1);
    /// A picture made for the size that it has on screen. The corners run clockwise from the bottom left.
    void DrawGlyph(const Picture& glyph, const std::array<Vec2, 4>& corners, Color color);

private:
    friend class Renderer;

    /// Starts over for the next drawable.
    void Begin(const Affine& toWorld, const Rect& worldClip, const Look& look);

    /// Makes the sprite's picture the one to draw from, at a detail fit to show all of it `shownSize` large. False
    /// when nothing within `bounds` would show.
    bool Prepare(const Sprite& sprite, const Rect& bounds, Vec2 shownSize);
    void Use(const Picture& picture, float neededDetail, float usualDetail);
    void DrawShape(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Sprite* sprite);

    std::array<std::uint8_t, 4> Pack(Color color) const;
    void EmitRect(const Rect& rect, const Rect& uv, Color color);
    void EmitSoftEdgedRect(const Rect& rect, Color color);
    void EmitVertex(Vec2 position, Vec2 uv, std::array<std::uint8_t, 4> color);
    /// The indices count from the next vertex to be emitted.
    void EmitIndices(std::span<const std::uint32_t> indices);

    DrawList& _list;
    TextureCache& _textures;
    const Camera& _camera;
    const Affine _worldToScreen;
    const Rect _viewport;
    const float _usualPixelsPerUnit;

    Affine _toScreen;
    Rect _clip;  ///< Whole pixels.
    Look _look;
    Rect _pictureUv;
    bool _sawAnything = false;
};

}  // namespace ottra
