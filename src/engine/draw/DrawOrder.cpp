#include "engine/draw/DrawOrder.h"

#include <algorithm>
#include <tuple>

#include "base/Numbers.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"

namespace ottra {

const std::vector<DrawOrder::Entry>& DrawOrder::Gather(const SceneManager& scenes) {
    _groupCount = 1;
    _places.clear();
    _gathered.clear();
    _sorted.clear();
    for (const Scene& scene : scenes.All()) {
        for (const SceneObject& root : scene.Roots()) {
            Visit(root, Scope());
        }
    }
    std::ranges::sort(_places, [](const Place& a, const Place& b) {
        return std::tie(a.group, a.key.layer, a.key.order, a.sequence) <
               std::tie(b.group, b.key.layer, b.key.order, b.sequence);
    });
    Flatten(TOP_GROUP);
    return _sorted;
}

void DrawOrder::Add(Drawable& drawable, SortKey key) {
    _places.push_back({_scope.group, key, Count(_places), Count(_gathered), false});
    _gathered.push_back({.drawable = &drawable});
}

void DrawOrder::Group(SortKey key) {
    _places.push_back({_scope.group, key, Count(_places), _groupCount, true});
    _scope.group = _groupCount++;
}

void DrawOrder::GroupAtTop(SortKey key) {
    _scope.group = TOP_GROUP;
    _scope.clip = UNCLIPPED;
    Group(key);
}

void DrawOrder::Visit(const SceneObject& object, const Scope& outer) {
    if (!object.IsActiveSelf()) {
        return;
    }
    _scope = outer;
    const std::size_t firstPlace = _places.size();
    for (Component& component : object.Components()) {
        component.OnGather(*this);
    }
    // Only now is the scope settled: a group may come after a drawable on the same object.
    const Scope scope = _scope;
    for (std::size_t i = firstPlace; i < _places.size(); ++i) {
        if (Place& place = _places[i]; !place.isGroup) {
            Entry& entry = _gathered[place.index];
            entry = {entry.drawable, object.Layer(), scope.alpha, scope.clip};
            place.group = scope.group;
        }
    }
    if (scope.alpha > 0) {
        for (const SceneObject& child : object.Children()) {
            Visit(child, scope);
        }
    }
}

void DrawOrder::Flatten(int group) {
    for (const Place& place : std::ranges::equal_range(_places, group, {}, &Place::group)) {
        if (place.isGroup) {
            Flatten(place.index);
        } else {
            _sorted.push_back(_gathered[place.index]);
        }
    }
}

}  // namespace ottra
