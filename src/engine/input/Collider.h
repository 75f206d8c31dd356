#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace ottra {

/// A shape in the world that can be picked. It moves, turns and scales with its object; disable it to switch it off.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    /// Every running collider, in the order in which they were enabled.
    static const std::vector<Collider*>& All();
    /// Those of them that hold the point.
    static std::vector<Ref<Collider>> At(Vec2 worldPoint);

    bool Contains(Vec2 worldPoint) const;
    /// A point inside the shape.
    virtual Vec2 WorldCenter() const { return GetTransform().LocalToWorld(_offset); }

    /// Of the shape's centre, in the object's own space.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }
    /// Where several overlap, `IColliderHandler` events go to the highest order, then to the one enabled last.
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

private:
    /// `point` is measured from the shape's centre.
    virtual bool Covers(Vec2 point) const = 0;

    void OnEnable() final;
    void OnDisable() final;

    Vec2 _offset;
    int _order = 0;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    /// Until one is set, the box is the object's rectangle.
    Vec2 Size() const { return _size.value_or(GetTransform().Size()); }
    void SetSize(Vec2 size) { _size = size; }
    Vec2 WorldCenter() const override { return GetTransform().LocalToWorld(Offset() + Box().Center()); }

private:
    Rect Box() const { return _size ? Rect::FromCenter({}, *_size) : GetTransform().LocalRect(); }
    bool Covers(Vec2 point) const override { return Box().Contains(point); }

    std::optional<Vec2> _size;
};

class CircleCollider final : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

    void SetRadius(float radius) { _radius = radius; }

private:
    bool Covers(Vec2 point) const override { return Length(point) <= _radius; }

    float _radius = 0;
};

}  // namespace ottra
