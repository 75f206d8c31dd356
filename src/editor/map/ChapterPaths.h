#pragma once

#include <vector>

#include "editor/map/MapEditorBehaviour.h"

namespace ottra::map {
class MapPath;
}

namespace ottra::editor::map {

/// The chapters' camera paths laid out in the builder, one child object each. One at a time may be selected: its
/// points are then joined in order, its guides marked, and it can be laid anew along its guides.
class ChapterPaths final : public MapEditorBehaviour {
public:
    /// Diamonds' half-size, in world units.
    static constexpr float POINT_RADIUS = 24;
    static constexpr float GUIDE_RADIUS = 18;
    static constexpr Color LINE_COLOR{1, 0.82f, 0.25f, 1};
    static constexpr Color GUIDE_COLOR{0.9f, 0.95f, 1, 0.9f};

    /// Every path under this object, in hierarchy order.
    std::vector<ottra::map::MapPath*> Paths() const;
    /// Null while none is selected.
    ottra::map::MapPath* Selected() const { return _selected.Get(); }
    /// Selects the path after the selected one; after the last, none, and from none, the first.
    void SelectNext();
    /// Lays the selected path's points anew on its guides; nothing while none is selected.
    void GenerateSelected();

private:
    void OnRenderObject(DrawUtils& drawUtils) override;

    Ref<ottra::map::MapPath> _selected;
};

}  // namespace ottra::editor::map
