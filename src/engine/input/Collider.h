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
    /// The box around the shape, in the object's own space.
    virtual Rect LocalBounds() const = 0;

    /// Of the shape's centre, in the object's own space.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }
    /// Where several overlap, `IColliderHandler` events go to the highest order, then to the one enabled last.
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

private:
    /// `point` is in the object's own space.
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
    Rect LocalBounds() const override;

private:
    bool Covers(Vec2 point) const override { return LocalBounds().Contains(point); }

    std::optional<Vec2> _size;
};

class CircleCollider final : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

    void SetRadius(float radius) { _radius = radius; }
    Rect LocalBounds() const override { return Rect::FromCenter(Offset(), Vec2(2 * _radius)); }

private:
    bool Covers(Vec2 point) const override { return Distance(point, Offset()) <= _radius; }

    float _radius = 0;
};

}  // namespace ottra
