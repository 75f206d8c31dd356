#include "engine/draw/Painter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/draw/Camera.h"
#include "engine/draw/DrawOrder.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

namespace ottra {
namespace {

/// The design units along the window's longer side.
constexpr float DESIGN_LENGTH = 2048;
/// How far outside the view a large picture starts loading, in sizes of the view.
constexpr float PRELOAD_REACH = 0.35f;
constexpr float LEAST_VISIBLE_ALPHA = 0.5f / 255;

constexpr std::array<std::uint32_t, 3> TRIANGLE_INDICES{0, 1, 2};
constexpr std::array<std::uint32_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};
/// A quad of corners 0 to 3, framed by one of corners 4 to 7.
constexpr std::array<std::uint32_t, 30> FRINGED_QUAD_INDICES{0, 1, 2, 0, 2, 3, 0, 4, 5, 0, 5, 1, 1, 5, 6,
                                                             1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};
const std::array<Vec2, 4> CORNERS{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
const Rect WHOLE{{0, 0}, {1, 1}};

Vec2 Rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}
Rect Rounded(const Rect& rect) {
    return {Rounded(rect.min), Rounded(rect.max)};
}

const Sprite& PlainWhite() {
    static const Sprite white{.size = {1, 1}, .picture = Picture::FromBitmap(Bitmap::Filled(1, 1, Color::WHITE))};
    return white;
}

/// How large the borders of a nine-slice are drawn. One factor serves both axes, so that corners stay round.
float FittedBorderScale(const Sprite& sprite, Vec2 size, float wished) {
    const Vec2 borders = sprite.border.leftBottom + sprite.border.rightTop;
    // The end caps of a bar, which has borders on one axis only, grow with its thickness.
    float scale = borders.y == 0 ? size.y / sprite.size.y : borders.x == 0 ? size.x / sprite.size.x : wished;
    for (int axis = 0; axis < 2; ++axis) {
        if (borders[axis] > 0) {
            scale = std::min(scale, size[axis] / borders[axis]);
        }
    }
    return scale;
}

}  // namespace

Painter::Painter(DrawList& list, TextureCache& textures, const Camera& camera)
    : _list(list),
      _textures(textures),
      _camera(camera),
      _worldToScreen(camera.WorldToScreenMatrix()),
      _viewport(Rounded(camera.PixelRect())),
      _usualPixelsPerUnit(std::max(list.size.x, list.size.y) / DESIGN_LENGTH),
      _clip(_viewport) {}

void Painter::SnapToPixels() {
    _toScreen.origin = Rounded(_toScreen.origin);
}

float Painter::PixelsPerUnit() const {
    return std::max(Length(_toScreen.x), Length(_toScreen.y));
}

bool Painter::Sees(const Rect& rect) {
    const bool isInView = !_clip.IsEmpty() && _toScreen.Bounds(rect).Overlaps(_clip);
    _sawAnything |= isInView;
    return isInView;
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
    if (!Prepare(sprite, rect, rect.Size())) {
        return;
    }
    if (_toScreen.x.x != 0 && _toScreen.x.y != 0) {
        EmitSoftEdgedRect(rect, color);
    } else {
        EmitRect(rect, WHOLE, color);
    }
}

void Painter::DrawNineSlice(const Sprite& sprite, const Rect& rect, const Rect& visible, float borderScale) {
    const Sprite::Border& border = sprite.border;
    if (border.IsNone() && visible == rect) {
        DrawSprite(sprite, rect);
        return;
    }
    const float scale = FittedBorderScale(sprite, rect.Size(), borderScale);
    if (rect.IsEmpty() || !Prepare(sprite, visible, border.IsNone() ? rect.Size() : sprite.size * scale)) {
        return;
    }
    const std::array edges{rect.min, rect.min + border.leftBottom * scale, rect.max - border.rightTop * scale,
                           rect.max};
    const std::array uvEdges{Vec2(0), border.leftBottom / sprite.size, 1.0f - border.rightTop / sprite.size, Vec2(1)};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
            const Rect shown = cell.Intersection(visible);
            if (shown.IsEmpty()) {
                continue;
            }
            const Rect uv{{uvEdges[column].x, uvEdges[row].y}, {uvEdges[column + 1].x, uvEdges[row + 1].y}};
            const auto uvAt = [&](Vec2 point) { return uv.At((point - cell.min) / cell.Size()); };
            EmitRect(shown, {uvAt(shown.min), uvAt(shown.max)}, Color::WHITE);
        }
    }
}

void Painter::DrawMesh(const Mesh& mesh, const Sprite* sprite) {
    if (mesh.indices.empty()) {
        return;
    }
    if (mesh.indices.size() % 3 != 0 || std::ranges::max(mesh.indices) >= mesh.vertices.size()) {
        throw std::out_of_range("A mesh needs three indices for each triangle, all below its count of vertices");
    }
    DrawShape(mesh.vertices, mesh.indices, sprite);
}

void Painter::DrawQuad(const Quad& quad, const Sprite* sprite) {
    DrawShape(quad, QUAD_INDICES, sprite);
}

void Painter::DrawTriangle(const std::array<Vertex, 3>& triangle, const Sprite* sprite) {
    DrawShape(triangle, TRIANGLE_INDICES, sprite);
}

void Painter::FillRect(const Rect& rect, Color color) {
    DrawSprite(PlainWhite(), rect, color);
}

void Painter::DrawLine(Vec2 from, Vec2 to, Color fromColor, Color toColor, float width) {
    const Vec2 along = Normalized(_toScreen.Vector(to - from));
    const Vec2 aside = _toScreen.Inverse().Vector(Vec2(-along.y, along.x) * (width / 2));
    DrawQuad({Vertex{from - aside, {}, fromColor}, Vertex{from + aside, {}, fromColor}, Vertex{to + aside, {}, toColor},
              Vertex{to - aside, {}, toColor}});
}

void Painter::DrawGlyph(const Picture& glyph, const std::array<Vec2, 4>& corners, Color color) {
    if (color.a * _look.tint.a < LEAST_VISIBLE_ALPHA) {
        return;
    }
    Use(glyph, 1, 1);
    EmitIndices(QUAD_INDICES);
    const auto packed = Pack(color);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EmitVertex(corners[i], CORNERS[i], packed);
    }
}

void Painter::Begin(const Affine& toWorld, const Rect& worldClip, const Look& look) {
    SetTransform(toWorld);
    _clip = _viewport;
    if (worldClip.IsEmpty()) {
        _clip = Rect();
    } else if (worldClip != DrawOrder::UNCLIPPED) {
        _clip = Rounded(_worldToScreen.Bounds(worldClip)).Intersection(_viewport);
    }
    _look = look;
    _sawAnything = false;
}

bool Painter::Prepare(const Sprite& sprite, const Rect& bounds, Vec2 shownSize) {
    const Picture& picture = *sprite.picture;
    const bool shows = Sees(bounds) && _look.tint.a >= LEAST_VISIBLE_ALPHA;
    if (!shows && !picture.IsLarge()) {
        return false;
    }
    const Vec2 details = Vec2(Length(_toScreen.x), Length(_toScreen.y)) * shownSize / picture.Size();
    const float neededDetail = std::max(std::abs(details.x), std::abs(details.y));
    const float usualDetail = _usualPixelsPerUnit * sprite.size.x / picture.Size().x;
    if (shows) {
        Use(picture, neededDetail, usualDetail);
    } else if (_toScreen.Bounds(bounds).Overlaps(_viewport.Grown(_viewport.Size() * PRELOAD_REACH))) {
        _textures.Place(picture, neededDetail, usualDetail);
    }
    return shows;
}

void Painter::Use(const Picture& picture, float neededDetail, float usualDetail) {
    const Picture::Placement& placement = _textures.Place(picture, neededDetail, usualDetail);
    _pictureUv = placement.uv;
    std::vector<DrawList::Batch>& batches = _list.batches;
    if (batches.empty() || batches.back().page != placement.page->Id() || batches.back().clip != _clip) {
        batches.push_back({.page = placement.page->Id(), .clip = _clip});
    }
}

void Painter::DrawShape(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                        const Sprite* sprite) {
    Rect bounds{vertices[0].position, vertices[0].position};
    Rect uvBounds{vertices[0].uv, vertices[0].uv};
    for (const Vertex& vertex : vertices) {
        bounds = bounds.Including(vertex.position);
        uvBounds = uvBounds.Including(vertex.uv);
    }
    constexpr float SMALLEST_UV_SPAN = 1e-3f;
    if (!Prepare(sprite ? *sprite : PlainWhite(), bounds,
                 bounds.Size() / Max(uvBounds.Size(), Vec2(SMALLEST_UV_SPAN)))) {
        return;
    }
    EmitIndices(indices);
    for (const Vertex& vertex : vertices) {
        EmitVertex(vertex.position, {Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)}, Pack(vertex.color));
    }
}

std::array<std::uint8_t, 4> Painter::Pack(Color color) const {
    const Color tinted = color * _look.tint;
    // Written so that not-a-number gives 0.
    const auto unit = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; };
    const auto byte = [&](float channel) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): `unit` is never below 0.
        return static_cast<std::uint8_t>(unit(channel) * unit(tinted.a) * 255 + 0.5f);
    };
    // A premultiplied colour that claims to cover nothing is added, so additive drawing needs no batch of its own.
    return {byte(tinted.r), byte(tinted.g), byte(tinted.b), byte(_look.isAdditive ? 0 : 1)};
}

void Painter::EmitRect(const Rect& rect, const Rect& uv, Color color) {
    EmitIndices(QUAD_INDICES);
    const auto packed = Pack(color);
    EmitVertex(rect.min, uv.min, packed);
    EmitVertex({rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, packed);
    EmitVertex(rect.max, uv.max, packed);
    EmitVertex({rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, packed);
}

void Painter::EmitSoftEdgedRect(const Rect& rect, Color color) {
    // A sprite that is opaque up to its edge, as a card is, would show steps when turned. So its outermost pixel fades.
    const Vec2 pixels = Vec2(Length(_toScreen.x), Length(_toScreen.y)) * rect.Size();
    const Vec2 halfPixel = 0.5f / Max({std::abs(pixels.x), std::abs(pixels.y)}, {1, 1});
    const Rect inner = WHOLE.Grown(-halfPixel);
    const Rect outer = WHOLE.Grown(halfPixel);
    EmitIndices(FRINGED_QUAD_INDICES);
    const auto packed = Pack(color);
    for (const Vec2& corner : CORNERS) {
        EmitVertex(rect.At(inner.At(corner)), inner.At(corner), packed);
    }
    for (const Vec2& corner : CORNERS) {
        EmitVertex(rect.At(outer.At(corner)), corner, {});
    }
}

void Painter::EmitVertex(Vec2 position, Vec2 uv, std::array<std::uint8_t, 4> color) {
    _list.vertices.push_back({_toScreen.Point(position), _pictureUv.At(uv), color, _look.grey});
}

void Painter::EmitIndices(std::span<const std::uint32_t> indices) {
    const auto first = static_cast<std::uint32_t>(_list.vertices.size());
    for (const std::uint32_t index : indices) {
        _list.indices.push_back(first + index);
    }
    _list.batches.back().indexCount += static_cast<int>(indices.size());
}

}  // namespace ottra
