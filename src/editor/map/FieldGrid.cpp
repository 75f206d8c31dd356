/*
 * Paints the background tiles with an outline round each column and works out how many columns are
 * needed. The layout and pictures come from the image bank, and the right limit is set from
 * outside. Nothing is painted while the grid is hidden or there is no bank.
 */
#include "editor/map/FieldGrid.h"

#include "editor/map/DrawUtils.h"
#include "editor/map/MapEditorContext.h"
#include "editor/map/MapImageBank.h"
#include "engine/schema/Schema.h"

namespace ottra::editor::map {
namespace {

constexpr Color TILE_TINT{1, 1, 1, 0.8f};
constexpr Color COLUMN_OUTLINE{1, 0.92f, 0.016f, 0.3f};

}  // namespace

void FieldGrid::Describe(Schema<FieldGrid>& schema) {
    schema.Inherit<Drawable>();
    schema.Field("maxRightX", &FieldGrid::_maxRightX);
    schema.Field("isShow", &FieldGrid::_isShow);
}

Vec2 FieldGrid::LeftBottom() const {
    return GetTransform().Position();
}

Vec2 FieldGrid::LeftTop() const {
    return LeftBottom() + Vec2(0, FIELD_HEIGHT);
}

int FieldGrid::ShownColumns() const {
    int column = 0;
    while (column < MAX_COLUMNS) {
        const Rect rect = MapImageBank::GetRectByIndex(column++);
        // The index has already moved on here, so the column that passes the limit is counted too:
        // with columns 2048 wide, a limit of 2500 gives 2. The result is never below 1.
        if (rect.X() + rect.Width() / 2 > _maxRightX) {
            break;
        }
    }
    return column;
}

void FieldGrid::OnRenderObject(DrawUtils& drawUtils) {
    const map::MapImageBank* bank = Context() ? Context()->GetMapImageBank() : nullptr;
    if (!_isShow || !bank) {
        return;
    }
    for (int column = 0, count = ShownColumns(); column < count; ++column) {
        for (const MapImage& tile : bank->GetImagesByIndex(column)) {
            drawUtils.DrawImage(tile.rect, tile.sprite, TILE_TINT);
        }
        drawUtils.DrawRect(bank->GetRectByIndex(column), COLUMN_OUTLINE);
    }
}

}  // namespace ottra::editor::map
