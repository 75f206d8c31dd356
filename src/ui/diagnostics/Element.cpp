/*
 * Fills its rectangle red or green after testing it against a linked element. With a link set, the
 * painter goes to world space, both rectangles' corners are marked and tested there, and the
 * painter returns to local space for the fill. Without one, no test runs and the fill is green.
 */
#include "ui/diagnostics/Element.h"

#include "engine/draw/Painter.h"
#include "engine/schema/Schema.h"
#include "model/engine/hierarchy/OBBIntersection.h"

namespace ottra {
namespace {

namespace OBB = model::CardHierarchy::Intersection::OBBIntersection;

constexpr Color OVERLAPPING{1, 0, 0, 0.5f};
constexpr Color APART{0, 1, 0, 0.5f};
constexpr Vec2 CORNER_MARK{0, 5};

/// Also marks the corners; the painter must be in the world's space.
OBB::Rectangle CornersOf(const Transform& transform, const Rect& area, Painter& painter) {
    const auto corner = [&](Vec2 fraction) {
        const Vec2 point = transform.LocalToWorld(area.At(fraction));
        painter.DrawLine(point, point + CORNER_MARK, Color::WHITE);
        return model::CardHierarchy::Intersection::Vec2{point.x, point.y};
    };
    // The corners go in row by row, not around the edge: the second and third are diagonal
    // opposites. `Rectangle` is filled by position, so keep this order.
    return {corner({0, 1}), corner({1, 1}), corner({0, 0}), corner({1, 0})};
}

}  // namespace

void Element::Describe(Schema<Element>& schema) {
    schema.Inherit<Drawable>();
    schema.Field("width", &Element::_width);
    schema.Field("height", &Element::_height);
    schema.Field("another", &Element::_AnotherElement);
}

void Element::Draw(Painter& painter) {
    bool overlaps = false;
    if (_AnotherElement) {
        // The marks are drawn at world points, so the element's own transform must not be applied
        // to them again.
        painter.SetTransform({});
        overlaps = OBB::IsIntersectingOBBRectangleRectangle(
            CornersOf(GetTransform(), Area(), painter),
            CornersOf(_AnotherElement->GetTransform(), _AnotherElement->Area(), painter));
        // `Area()` is in local units, so the fill needs the element's matrix back.
        painter.SetTransform(GetTransform().WorldMatrix());
    }
    painter.FillRect(Area(), overlaps ? OVERLAPPING : APART);
}

}  // namespace ottra
