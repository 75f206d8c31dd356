#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

/// What a player would see and could tap. Points are window pixels from the bottom left corner.
namespace ottra::drive {

/// The active objects of that name, in hierarchy order. "Parent/Name" asks for one somewhere below a "Parent".
std::vector<SceneObject*> FindActive(std::string_view name);

/// A point at which a tap reaches the object or something inside it; absent when it is hidden, covered or out of view.
/// For an object of the world, one of its colliders must be there, under nothing but the scene's own pointer area.
std::optional<Vec2> FindTapPoint(SceneObject& object);
/// Of the first object of that name that has one.
std::optional<Vec2> FindTapPoint(std::string_view name);
/// Of the first active object, in hierarchy order, for which `isWanted` holds.
std::optional<Vec2> FindTapPoint(const std::function<bool(const SceneObject&)>& isWanted);
/// Of the first active object with a component of that kind.
template <typename Kind>
std::optional<Vec2> FindTapPointOf() {
    return FindTapPoint([](const SceneObject& object) { return object.FindComponent<Kind>() != nullptr; });
}

struct TapTarget {
    SceneObject* object;
    Vec2 point;
};

/// Everything that handles taps of its own and could be tapped now.
std::vector<TapTarget> FindButtons();
/// The buttons, and the objects of the world's colliders (such as cards) that could be tapped now.
std::vector<TapTarget> FindTapTargets();

/// Converts to a script's coordinates, which count from the top as in a screenshot, and back.
Vec2 FlipVertically(Vec2 point);

}  // namespace ottra::drive
