#pragma once

#include "editor/map/MapEditorBehaviour.h"

namespace ottra::editor::map {

/// Shows the map's tiles column by column, from x = 0 to just past the rightmost curve point. Its object's position
/// is the field's left bottom corner, which closes the first region on the left.
class FieldGrid final : public MapEditorBehaviour {
public:
    static void Describe(Schema<FieldGrid>& schema);

    /// The field's height in world units: three tiles.
    static constexpr float FIELD_HEIGHT = 1536;
    /// The most columns shown.
    static constexpr int MAX_COLUMNS = 100;

    Vec2 LeftTop() const;
    Vec2 LeftBottom() const;

    /// The world x that the columns must reach.
    float MaxRightX() const { return _maxRightX; }
    void SetMaxRightX(float x) { _maxRightX = x; }
    bool IsShow() const { return _isShow; }
    void SetShow(bool isShown) { _isShow = isShown; }

    /// How many columns are shown for the present `MaxRightX`.
    int ShownColumns() const;

private:
    void OnRenderObject(DrawUtils& drawUtils) override;

    float _maxRightX = 0;
    bool _isShow = true;
};

using IFieldGrid = FieldGrid;

}  // namespace ottra::editor::map
