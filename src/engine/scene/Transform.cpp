/*
 * Turns a stored pose into a size, a rectangle and a world matrix, worked out only when asked for.
 * Setters change the pose and mark the transform and its descendants stale; the next read
 * refreshes it from its parent, which refreshes itself first. So a fresh transform never has a
 * stale ancestor, and Invalidate relies on that.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace ottra {
namespace {

/// Inside a mirror, anticlockwise becomes clockwise.
float TurnDirection(const Transform& parent) {
    return parent.WorldMatrix().Determinant() < 0 ? -1.0f : 1.0f;
}

}  // namespace

void Transform::SetLocalRotation(float degrees) {
    if (_pose.rotation != degrees) {
        _pose.rotation = degrees;
        Invalidate();
    }
}

void Transform::SetPosition(Vec2 position) {
    const Transform* parent = Parent();
    // A world matrix with determinant zero has no inverse, so no local position could be worked
    // out.
    if (!parent) {
        SetLocalPosition(position);
    } else if (parent->WorldMatrix().Determinant() != 0) {
        SetLocalPosition(parent->WorldToLocal(position));
    }
}

// Adds up angles towards the root. Under an unrotated parent with scale (-1, 1), a local 30 gives
// -30 in the world.
float Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() + TurnDirection(*parent) * _pose.rotation : _pose.rotation;
}

void Transform::SetRotation(float degrees) {
    const Transform* parent = Parent();
    // Undoes Rotation. With a mirrored parent at 10, asking for 40 stores (40 - 10) * -1 = -30,
    // which reads back as 10 + 30 = 40.
    SetLocalRotation(parent ? (degrees - parent->Rotation()) * TurnDirection(*parent) : degrees);
}

// Multiplies axis by axis and ignores rotation, so a child turned by 90 degrees still takes its x
// from the parent's x.
Vec2 Transform::WorldScale() const {
    const Transform* parent = Parent();
    return parent ? parent->WorldScale() * _pose.scale : _pose.scale;
}

void Transform::SetWorldScale(Vec2 scale) {
    const Transform* parent = Parent();
    const Vec2 outer = parent ? parent->WorldScale() : Vec2(1, 1);
    SetLocalScale({outer.x != 0 ? scale.x / outer.x : _pose.scale.x, outer.y != 0 ? scale.y / outer.y : _pose.scale.y});
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Offsets (10, 10) and (-10, -10) with a central pivot give a size delta of (-20, -20) and an
    // anchored position of (0, 0).
    SetAnchoredPosition(min + (max - min) * _pose.pivot);
}

void Transform::FillParent() {
    SetAnchorMin({0, 0});
    SetAnchorMax({1, 1});
    SetOffsets({}, {});
}

void Transform::SetPose(const Pose& pose) {
    _pose = pose;
    Invalidate();
}

void Transform::Refresh() const {
    // The size comes first because the rectangle is built from it: 100 by 40 with a central pivot
    // starts at (-50, -20).
    _derived.size = AnchorSpan() + _pose.sizeDelta;
    _derived.rect = Rect::FromSize(-_derived.size * _pose.pivot, _derived.size);
    const Affine local = Affine::FromPose(LocalPosition(), _pose.rotation, _pose.scale);
    const Transform* parent = Parent();
    _derived.world = parent ? parent->WorldMatrix() * local : local;
    _isStale = false;
}

void Transform::Invalidate() {
    // Descendants are stale already, so repeated changes between two reads cost one walk of the
    // subtree.
    if (_isStale) {
        return;
    }
    _isStale = true;
    for (SceneObject& child : _object.Children()) {
        child.GetTransform().Invalidate();
    }
}

void Transform::Change(Vec2& member, Vec2 value) {
    if (member != value) {
        member = value;
        Invalidate();
    }
}

const Transform* Transform::Parent() const {
    SceneObject* parent = _object.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vec2 Transform::AnchorPoint() const {
    const Transform* parent = Parent();
    // With anchors at 0 and 1, a pivot of 0.25 lands a quarter of the way across the parent.
    return parent ? parent->LocalRect().At(_pose.anchorMin + (_pose.anchorMax - _pose.anchorMin) * _pose.pivot)
                  : Vec2();
}

Vec2 Transform::AnchorSpan() const {
    const Transform* parent = Parent();
    // Anchors at 0.25 and 0.75 in a parent 200 wide span 100; equal anchors span nothing, which
    // leaves the size delta as the size.
    return parent ? parent->Size() * (_pose.anchorMax - _pose.anchorMin) : Vec2();
}

}  // namespace ottra
