#pragma once

#include <compare>
#include <limits>
#include <vector>

#include "engine/Math.h"

namespace ottra {

class Drawable;
class SceneManager;
class SceneObject;

struct SortKey {
    int layer = 0;
    int order = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// Lines the drawables of all scenes up from back to front. It walks the trees and lets every component have its say
/// in `Component::OnGather`. Keep one from frame to frame: it reuses its memory.
class DrawOrder {
public:
    static inline const Rect UNCLIPPED{Vec2(std::numeric_limits<float>::lowest()),
                                       Vec2(std::numeric_limits<float>::max())};

    struct Entry {
        Drawable* drawable;
        int layer;    ///< Its object's, which decides the cameras.
        float alpha;  ///< Of the groups that it is in.
        Rect clip;    ///< In the world.
    };

    /// Good until the scenes change.
    const std::vector<Entry>& Gather(const SceneManager& scenes);

    // For `OnGather`. All but the first act on the component's object and everything below it.

    void Add(Drawable& drawable, SortKey key);
    void Fade(float alpha) { _scope.alpha *= alpha; }
    void Clip(const Rect& worldRect) { _scope.clip = _scope.clip.Intersection(worldRect); }
    /// Sorts them among themselves, and the lot at `key` within the group around it.
    void Group(SortKey key);
    /// The same, but free of every group and clip above.
    void GroupAtTop(SortKey key);

private:
    static constexpr int TOP_GROUP = 0;

    /// What an object passes down to its children.
    struct Scope {
        float alpha = 1;
        Rect clip = UNCLIPPED;
        int group = TOP_GROUP;
    };

    /// A drawable's or a group's place in the group around it.
    struct Place {
        int group;
        SortKey key;
        int sequence;  ///< Hierarchy order, which breaks ties.
        int index;     ///< Of the entry, or of the inner group.
        bool isGroup;
    };

    void Visit(const SceneObject& object, const Scope& outer);
    void Flatten(int group);

    Scope _scope;
    int _groupCount = 0;
    std::vector<Place> _places;
    std::vector<Entry> _gathered;
    std::vector<Entry> _sorted;
};

}  // namespace ottra
