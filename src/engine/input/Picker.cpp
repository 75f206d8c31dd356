/*
 * Finds the topmost graphic or collider under a window point. Both searches take the cameras from
 * last to first and convert the point to world space for each, so a hit through a later camera
 * beats any through an earlier one. Graphics are read backwards from the gathered draw order,
 * where the first hit ends the search; colliders are all compared by their order.
 */
#include "engine/input/Picker.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Drawable.h"
#include "engine/input/Collider.h"
#include "engine/input/Dispatch.h"
#include "engine/input/PointerHandlers.h"
#include "engine/layout/CanvasGroup.h"

namespace ottra {
namespace {

// One enabled group that does not block raycasts, on the object or anywhere above, is enough; a
// blocking group nearer to the object does not undo it.
bool LetsPointerThrough(const SceneObject& object) {
    const CanvasGroup* group = object.FindComponent<CanvasGroup>();
    return (group && group->IsEnabled() && !group->BlocksRaycasts()) ||
           (object.Parent() && LetsPointerThrough(*object.Parent()));
}

bool IsHit(const DrawOrder::Entry& entry, Vec2 worldPoint) {
    const auto* graphic = dynamic_cast<const Graphic*>(entry.drawable);
    // An entry at alpha 0 takes no events, while a HitArea, which draws nothing, can still be hit
    // as long as its entry's alpha is above 0.
    if (!graphic || !graphic->RaycastTarget() || entry.alpha <= 0 || !entry.clip.Contains(worldPoint)) {
        return false;
    }
    const Transform& transform = graphic->GetTransform();
    return transform.WorldMatrix().Determinant() != 0 && !transform.LocalRect().IsEmpty() &&
           transform.LocalRect().Contains(transform.WorldToLocal(worldPoint)) && !LetsPointerThrough(graphic->Object());
}

}  // namespace

SceneObject* Picker::PickGraphic(Vec2 point) {
    const auto& entries = Entries();
    for (auto camera = Camera::All().rbegin(); camera != Camera::All().rend(); ++camera) {
        if (!(*camera)->PixelRect().Contains(point)) {
            continue;
        }
        const Vec2 worldPoint = (*camera)->ScreenToWorld(point);
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if ((*camera)->Sees(entry->layer) && IsHit(*entry, worldPoint)) {
                return &entry->drawable->Object();
            }
        }
    }
    return nullptr;
}

Collider* Picker::PickCollider(Vec2 point) {
    Collider* top = nullptr;
    for (auto camera = Camera::All().rbegin(); !top && camera != Camera::All().rend(); ++camera) {
        const Vec2 worldPoint = (*camera)->ScreenToWorld(point);
        for (Collider* collider : Collider::All()) {
            // The >= lets the later enabled win a tie: of orders 1, 3 and 3, the third is picked.
            // A collider without a handler is passed over and does not hide those beneath it.
            if ((*camera)->Sees(collider->Object().Layer()) && (!top || collider->Order() >= top->Order()) &&
                collider->Contains(worldPoint) && FindHandling<IColliderHandler>(&collider->Object())) {
                top = collider;
            }
        }
    }
    return top;
}

const std::vector<DrawOrder::Entry>& Picker::Entries() {
    // The null check covers the first pick, when the initial _frame of 0 could equal the current
    // frame.
    if (!_entries || _frame != Time::Frame()) {
        _entries = &_order.Gather(Engine::Get().Scenes());
        _frame = Time::Frame();
    }
    return *_entries;
}

}  // namespace ottra
