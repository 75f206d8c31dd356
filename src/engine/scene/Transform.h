#pragma once

#include "base/Lifetime.h"
#include "engine/Math.h"

namespace ottra {

class SceneObject;

/// Where an object is, and the rectangle that it takes up. Every object has exactly one.
///
/// y is up, angles are degrees anticlockwise, and the object's position is that of its pivot. The rectangle hangs
/// between two anchors, which are fractions of the parent's rectangle: together they pin it to a point, apart they
/// stretch it. Objects of the world have no size, so anchors mean nothing to their children.
class Transform final : public virtual Lifetime {
public:
    explicit Transform(SceneObject& object) : _object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return _object; }

    // In the parent's space.

    Vec2 LocalPosition() const { return AnchorPoint() + _pose.anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    float LocalRotation() const { return _pose.rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return _pose.scale; }
    void SetLocalScale(Vec2 scale) { Change(_pose.scale, scale); }
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    /// Only stored: what covers what is decided by sorting orders and the order of siblings.
    float LocalZ() const { return _pose.z; }
    void SetLocalZ(float z) { _pose.z = z; }

    // In the world.

    Vec2 Position() const { return WorldMatrix().origin; }
    /// Does nothing under a parent scaled to zero.
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 WorldScale() const;
    /// An axis on which the parent is scaled to zero keeps its local scale.
    void SetWorldScale(Vec2 scale);

    /// From this object's own space into the world.
    const Affine& WorldMatrix() const { return Fresh().world; }
    Vec2 LocalToWorld(Vec2 point) const { return WorldMatrix().Point(point); }
    Vec2 WorldToLocal(Vec2 point) const { return WorldMatrix().Inverse().Point(point); }

    // The rectangle.

    /// In this object's own space, where the pivot is the origin.
    const Rect& LocalRect() const { return Fresh().rect; }
    /// The upright box around the rectangle in the world.
    Rect WorldBounds() const { return WorldMatrix().Bounds(LocalRect()); }
    Vec2 Size() const { return Fresh().size; }
    /// Sets the size delta so that the rectangle has this size under its present anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

    Vec2 AnchorMin() const { return _pose.anchorMin; }
    void SetAnchorMin(Vec2 anchor) { Change(_pose.anchorMin, anchor); }
    Vec2 AnchorMax() const { return _pose.anchorMax; }
    void SetAnchorMax(Vec2 anchor) { Change(_pose.anchorMax, anchor); }
    /// Fractions of the own rectangle.
    Vec2 Pivot() const { return _pose.pivot; }
    void SetPivot(Vec2 pivot) { Change(_pose.pivot, pivot); }
    /// Of the pivot, from its place between the anchors. This is `at` in a layout.
    Vec2 AnchoredPosition() const { return _pose.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Change(_pose.anchoredPosition, position); }
    /// How much larger the rectangle is than the span between its anchors. This is `size` in a layout.
    Vec2 SizeDelta() const { return _pose.sizeDelta; }
    void SetSizeDelta(Vec2 delta) { Change(_pose.sizeDelta, delta); }

    /// From the lower anchor to the bottom left corner. Setting it leaves the opposite corner where it is.
    Vec2 OffsetMin() const { return _pose.anchoredPosition - _pose.sizeDelta * _pose.pivot; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    /// From the upper anchor to the top right corner.
    Vec2 OffsetMax() const { return OffsetMin() + _pose.sizeDelta; }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Makes the rectangle cover the parent's from now on.
    void FillParent();

    /// All that a transform stores; the rest follows from it and from the parent.
    struct Pose {
        Vec2 anchorMin{0.5f, 0.5f};
        Vec2 anchorMax{0.5f, 0.5f};
        Vec2 pivot{0.5f, 0.5f};
        Vec2 anchoredPosition;
        Vec2 sizeDelta;
        Vec2 scale{1, 1};
        float rotation = 0;
        float z = 0;
    };
    const Pose& GetPose() const { return _pose; }
    void SetPose(const Pose& pose);

private:
    friend class Graveyard;
    friend class SceneObject;

    struct Derived {
        Affine world;
        Rect rect;
        Vec2 size;
    };

    const Derived& Fresh() const {
        if (_isStale) {
            Refresh();
        }
        return _derived;
    }
    void Refresh() const;
    void Invalidate();
    void Change(Vec2& member, Vec2 value);

    const Transform* Parent() const;
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;

    SceneObject& _object;
    Pose _pose;
    mutable Derived _derived;
    mutable bool _isStale = true;  ///< When set, it is set on all descendants too.
};

}  // namespace ottra
