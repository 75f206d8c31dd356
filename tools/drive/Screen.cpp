/*
 * Finds active objects in the scenes and the pixels at which a tap would reach them. A search
 * first picks its candidates by name, condition or kind, then tries sample points on a candidate's
 * colliders, its rectangle and the graphics inside it. A sample counts only when the layer's
 * camera shows it and picking at that pixel leads back to the candidate. Searches over several
 * objects pass one Picker along.
 */
#include "drive/Screen.h"

#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Drawable.h"
#include "engine/input/Collider.h"
#include "engine/input/Dispatch.h"
#include "engine/input/Picker.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneManager.h"

namespace ottra::drive {
namespace {

/// Where in a box to try, the middle first: a corner may still show of something that is mostly covered.
constexpr Vec2 SAMPLES[] = {{0.5f, 0.5f},   {0.5f, 0.85f},  {0.5f, 0.15f},  {0.15f, 0.5f}, {0.85f, 0.5f},
                            {0.15f, 0.85f}, {0.85f, 0.85f}, {0.15f, 0.15f}, {0.85f, 0.15f}};

// Matches the path from its end: the last part must be this object's name, and the rest must match
// some object above, not necessarily the direct parent. "Shop/Buy" thus finds a "Buy" inside a
// "Panel" inside a "Shop".
bool HasName(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash this still works: npos + 1 wraps to 0, so the whole path is the name.
    if (object.Name() != path.substr(slash + 1)) {
        return false;
    }
    bool isPlacedRight = slash == path.npos;
    for (const SceneObject* above = object.Parent(); above && !isPlacedRight; above = above->Parent()) {
        isPlacedRight = HasName(*above, path.substr(0, slash));
    }
    return isPlacedRight;
}

std::optional<Vec2> ToVisiblePixel(const SceneObject& object, Vec2 worldPoint) {
    const Camera* camera = Camera::ForLayer(object.Layer());
    if (!camera) {
        return std::nullopt;
    }
    const Vec2 pixel = camera->WorldToScreen(worldPoint);
    return camera->PixelRect().Contains(pixel) ? std::optional(pixel) : std::nullopt;
}

/// A scene takes the taps and drags on its world through one area over the whole view. Backdrops and locks don't drag.
bool IsWorldPointerArea(SceneObject& hit) {
    const Camera* camera = Camera::ForLayer(hit.Layer());
    const Vec2 share = hit.GetTransform().WorldBounds().Size() / camera->ViewSize();
    // Both conditions are needed: a full-size graphic that handles no drags blocks the world
    // behind it, and so does a drag handler that leaves more than a twentieth of the view's width
    // or height free.
    return FindHandling<IDragHandler>(&hit) && share.x > 0.95f && share.y > 0.95f;
}

// For an object of the world. A graphic at the pixel blocks it, unless it is the scene's pointer
// area. After that the handlers are compared, not the colliders, so another collider on top does
// no harm if it leads to the same handler. A collider without a handler needs only the graphics
// out of the way.
bool Reaches(Picker& picker, Vec2 pixel, const Collider& collider) {
    if (SceneObject* hit = picker.PickGraphic(pixel); hit && !IsWorldPointerArea(*hit)) {
        return false;
    }
    const SceneObject* handler = FindHandling<IColliderHandler>(&collider.Object());
    const Collider* top = Picker::PickCollider(pixel);
    return !handler || (top && FindHandling<IColliderHandler>(&top->Object()) == handler);
}

bool Reaches(Picker& picker, Vec2 pixel, SceneObject& object) {
    SceneObject* hit = picker.PickGraphic(pixel);
    // A hit on something outside the object still counts when both lead to the same pressable. The
    // first test keeps two missing pressables from comparing as equal.
    return hit && (hit->IsInside(object) || (FindPressable(hit) && FindPressable(hit) == FindPressable(&object)));
}

std::optional<Vec2> FindOnCollider(Picker& picker, const Collider& collider) {
    for (const Vec2& sample : SAMPLES) {
        const Vec2 worldPoint = collider.GetTransform().LocalToWorld(collider.LocalBounds().At(sample));
        const auto pixel = ToVisiblePixel(collider.Object(), worldPoint);
        // The samples lie in the collider's bounding box, whose corners may be outside its actual
        // shape, hence the Contains test before the picking.
        if (pixel && collider.Contains(worldPoint) && Reaches(picker, *pixel, collider)) {
            return pixel;
        }
    }
    return std::nullopt;
}

// The rectangle only supplies the points; reaching is judged for the target, which may be an
// object above it.
std::optional<Vec2> FindOnRectangle(Picker& picker, const Transform& rectangle, SceneObject& target) {
    for (const Vec2& sample : SAMPLES) {
        const auto pixel = ToVisiblePixel(rectangle.Object(), rectangle.LocalToWorld(rectangle.LocalRect().At(sample)));
        if (pixel && Reaches(picker, *pixel, target)) {
            return pixel;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> FindOnObject(Picker& picker, SceneObject& object) {
    for (const auto& collider : object.GetComponentsInChildren<Collider>()) {
        if (const auto pixel = collider->IsActiveAndEnabled() ? FindOnCollider(picker, *collider) : std::nullopt) {
            return pixel;
        }
    }
    if (const auto pixel = FindOnRectangle(picker, object.GetTransform(), object)) {
        return pixel;
    }
    // Children may stick out of the object's own rectangle, or it may have no visible area itself,
    // so each graphic's rectangle is tried last.
    for (const auto& graphic : object.GetComponentsInChildren<Graphic>()) {
        if (const auto pixel = FindOnRectangle(picker, graphic->GetTransform(), object)) {
            return pixel;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> FindTapPoint(Picker& picker, SceneObject& object) {
    return object.IsActiveInHierarchy() ? FindOnObject(picker, object) : std::nullopt;
}

bool IsButton(const SceneObject& object) {
    // Handling collider taps is enough by itself. Clicks and presses count only without drag
    // handling, which keeps out the areas that take drags.
    return Handles<IColliderHandler>(object) ||
           (!Handles<IDragHandler>(object) &&
            (Handles<IPointerClickHandler>(object) || Handles<IPointerDownHandler>(object)));
}

/// One picker serves every probe: the scenes stand still while a driver looks.
std::vector<TapTarget> FindButtons(Picker& picker) {
    std::vector<TapTarget> buttons;
    const auto consider = [&](SceneObject& object) {
        if (const auto point = IsButton(object) ? FindOnObject(picker, object) : std::nullopt) {
            buttons.push_back({&object, *point});
        }
    };
    Engine::Get().Scenes().Walk(consider, eInactive::SKIP);
    return buttons;
}

}  // namespace

std::vector<SceneObject*> FindActive(std::string_view name) {
    std::vector<SceneObject*> found;
    const auto consider = [&](SceneObject& object) {
        if (HasName(object, name)) {
            found.push_back(&object);
        }
    };
    Engine::Get().Scenes().Walk(consider, eInactive::SKIP);
    return found;
}

std::optional<Vec2> FindTapPoint(SceneObject& object) {
    Picker picker;
    return FindTapPoint(picker, object);
}

std::optional<Vec2> FindTapPoint(std::string_view name) {
    Picker picker;
    // A covered or hidden match does not end the search; the next object of that name is tried.
    for (SceneObject* object : FindActive(name)) {
        if (const auto point = FindTapPoint(picker, *object)) {
            return point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> FindTapPoint(const std::function<bool(const SceneObject&)>& isWanted) {
    SceneObject* found = nullptr;
    // The walk runs on after a match, so the lambda keeps the first one and stops asking isWanted.
    // Only that object is then probed, even if a later one could be tapped.
    Engine::Get().Scenes().Walk([&](SceneObject& object) { found = found || !isWanted(object) ? found : &object; },
                                eInactive::SKIP);
    return found ? FindTapPoint(*found) : std::nullopt;
}

std::vector<TapTarget> FindButtons() {
    Picker picker;
    return FindButtons(picker);
}

std::vector<TapTarget> FindTapTargets() {
    Picker picker;
    std::vector<TapTarget> targets = FindButtons(picker);
    // This list is not limited to active objects as the scene walk is, so FindTapPoint checks that
    // here. An object that is also a button, or has several colliders, is listed once for each.
    for (const Collider* collider : Collider::All()) {
        if (const auto point = FindTapPoint(picker, collider->Object())) {
            targets.push_back({&collider->Object(), *point});
        }
    }
    return targets;
}

Vec2 FlipVertically(Vec2 point) {
    // Applying it twice gives the point back: on a screen 1080 high, y 100 becomes 980, and 980
    // becomes 100.
    return {point.x, Engine::Get().ScreenSize().y - point.y};
}

}  // namespace ottra::drive
