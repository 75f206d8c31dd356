#include "engine/draw/Image.h"

#include <algorithm>

#include "engine/draw/Painter.h"
#include "engine/schema/Schema.h"

namespace ottra {
namespace {

Rect FilledPart(const Rect& rect, eFill fill, float amount) {
    switch (fill) {
        case eFill::FROM_LEFT: return {rect.min, rect.At({amount, 1})};
        case eFill::FROM_RIGHT: return {rect.At({1 - amount, 0}), rect.max};
        case eFill::FROM_BOTTOM: return {rect.min, rect.At({1, amount})};
        case eFill::FROM_TOP: return {rect.At({0, 1 - amount}), rect.max};
        default: return rect;
    }
}

/// Where a ray from the middle of the unit square leaves it.
Vec2 OnUnitSquare(float degrees) {
    const Vec2 ray = Direction(degrees);
    return Vec2(0.5f) + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Inherit<Graphic>();
    schema.Field("sprite", &Image::_sprite);
    schema.Field("borderScale", &Image::_borderScale);
    schema.Field("keepAspect", &Image::_keepsAspect);
    schema.Field("fill", &Image::_fill);
    schema.Field("fillAmount", &Image::_fillAmount);
}

void Image::SetNativeSize() {
    if (_sprite) {
        GetTransform().SetSize(_sprite->size);
    }
}

void Image::OnWake() {
    const Transform& transform = GetTransform();
    if (transform.SizeDelta() == Vec2() && transform.AnchorMin() == transform.AnchorMax()) {
        SetNativeSize();
    }
}

void Image::Draw(Painter& painter) {
    const Rect rect = PictureRect();
    const Rect visible = FilledPart(rect, _fill, Clamp01(_fillAmount));
    if (visible.IsEmpty()) {
        return;
    }
    if (_fillAmount < 1 && (_fill == eFill::CLOCKWISE || _fill == eFill::ANTICLOCKWISE)) {
        DrawSector(painter, rect);
    } else if (_sprite) {
        painter.DrawNineSlice(*_sprite, rect, visible, _borderScale);
    } else {
        painter.FillRect(visible, Color::WHITE);
    }
}

Rect Image::PictureRect() const {
    const Rect& rect = GetTransform().LocalRect();
    if (!_keepsAspect || !_sprite) {
        return rect;
    }
    const Vec2 room = rect.Size() / _sprite->size;
    const Vec2 size = _sprite->size * std::min(room.x, room.y);
    // The pivot stays where it is, at the origin.
    return Rect::FromSize(-size * GetTransform().Pivot(), size);
}

void Image::DrawSector(Painter& painter, const Rect& rect) const {
    constexpr float TOP = 90;
    constexpr float OCTANT = 45;  // Within one, the rim is a straight line.
    const float turn = _fill == eFill::CLOCKWISE ? -1 : 1;
    const float end = 360 * _fillAmount;
    const auto vertexAt = [&rect](Vec2 uv) { return Vertex{rect.At(uv), uv}; };
    for (float from = 0; from < end; from += OCTANT) {
        const float to = std::min(from + OCTANT, end);
        painter.DrawTriangle(
            {vertexAt(Vec2(0.5f)), vertexAt(OnUnitSquare(TOP + turn * from)), vertexAt(OnUnitSquare(TOP + turn * to))},
            _sprite.get());
    }
}

}  // namespace ottra
