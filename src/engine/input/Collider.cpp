/*
 * Keeps the enabled colliders in one shared list and tests world points against it. Enabling
 * appends and disabling removes, so the list stays in the order of enabling. A point is converted
 * to the object's own space before the shape is asked, so the shapes need not deal with turning or
 * scaling.
 */
#include "engine/input/Collider.h"

#include "engine/schema/Schema.h"

namespace ottra {
namespace {

std::vector<Collider*> running;

}  // namespace

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("offset", &Collider::_offset);
    schema.Field("order", &Collider::_order);
}

const std::vector<Collider*>& Collider::All() {
    return running;
}

std::vector<Ref<Collider>> Collider::At(Vec2 worldPoint) {
    std::vector<Ref<Collider>> hits;
    for (Collider* collider : running) {
        if (collider->Contains(worldPoint)) {
            hits.emplace_back(collider);
        }
    }
    return hits;
}

bool Collider::Contains(Vec2 worldPoint) const {
    const Transform& transform = GetTransform();
    // A scale of 0 leaves the matrix without an inverse, so such a collider holds no point.
    return transform.WorldMatrix().Determinant() != 0 && Covers(transform.WorldToLocal(worldPoint));
}

void Collider::OnEnable() {
    running.push_back(this);
}

void Collider::OnDisable() {
    std::erase(running, this);
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Inherit<Collider>();
    schema.Field("size", &BoxCollider::_size);
}

Rect BoxCollider::LocalBounds() const {
    // A rectangle centred on (1, 0) and an offset of (0, 2) give a centre of (1, 2); once a size
    // is set, the offset alone is the centre.
    return Rect::FromCenter(Offset() + (_size ? Vec2() : GetTransform().LocalRect().Center()), Size());
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    schema.Inherit<Collider>();
    schema.Required("radius", &CircleCollider::_radius);
}

}  // namespace ottra
