/*
 * Paints the level's tables from the document on each draw, so edits show without any event. Each
 * table is laid down from back to front: sprite, outline, then its safe areas with fill, outline,
 * optional grid and centre cross. Init only stores the level, and until then nothing is drawn.
 */
#include "editor/level/FieldGrid.h"

#include <cmath>

#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"
#include "engine/schema/Schema.h"
#include "level/Table.h"

namespace ottra::editor::level::GameEditor {
namespace {

// Matched against the name of the camera's scene object, so renaming that object stops the
// drawing.
constexpr const char* BACK_CAMERA = "BackCamera";
constexpr Color TABLE_OUTLINE{1, 0.921569f, 0.015686f, 1};
constexpr Color SAFE_AREA_FILL{0, 200 / 255.0f, 0, 50 / 255.0f};
constexpr Color SAFE_AREA_OUTLINE{1, 0, 1, 1};
constexpr Color GRID_MAJOR{0.3f, 0.3f, 0.3f, 1};
constexpr Color GRID_MINOR{0.3f, 0.3f, 0.3f, 0.65f};

// X and Y are the rectangle's centre, not a corner: one at 0, 0 of size 200 by 100 spans -100 to
// 100 and -50 to 50.
Rect RectOf(const ottra::level::IRect& rect) {
    return Rect::FromCenter({rect.X(), rect.Y()}, {rect.Width(), rect.Height()});
}

void Outline(Painter& painter, const Rect& rect, Color color) {
    painter.DrawLine(rect.min, {rect.max.x, rect.min.y}, color);
    painter.DrawLine({rect.max.x, rect.min.y}, rect.max, color);
    painter.DrawLine(rect.max, {rect.min.x, rect.max.y}, color);
    painter.DrawLine({rect.min.x, rect.max.y}, rect.min, color);
}

}  // namespace

void FieldGrid::Describe(Schema<FieldGrid>& schema) {
    schema.Inherit<Drawable>();
    schema.Required("backSprite", &FieldGrid::_backSprite);
}

void FieldGrid::Init(std::shared_ptr<ILevelEditor> level) {
    _level = std::move(level);
}

// For a length of 100 the result is 0, 20, 40, 0, -20, -40. The bounds are strict, so a length of
// 80 gives no line at 40 or -40, where the outline already runs.
std::vector<float> FieldGrid::GridOffsets(float length) {
    std::vector<float> offsets;
    for (float k = 0; k < length / 2; k += GRID_STEP) {
        offsets.push_back(k);
    }
    for (float k = 0; k > -length / 2; k -= GRID_STEP) {
        offsets.push_back(k);
    }
    return offsets;
}

void FieldGrid::Draw(Painter& painter) {
    // Any other camera is passed over, which keeps the tables out of its picture.
    if (!_level || painter.GetCamera().Object().Name() != BACK_CAMERA) {
        return;
    }
    for (const ottra::level::Table& table : _level->Tables()) {
        const Rect rect = RectOf(table.Rect());
        painter.DrawSprite(*_backSprite, rect);
        Outline(painter, rect, TABLE_OUTLINE);
        for (const auto& area : table.SafeAreas()) {
            DrawSafeArea(painter, area);
        }
    }
}

void FieldGrid::DrawSafeArea(Painter& painter, const ottra::level::IRect& area) {
    const Rect rect = RectOf(area);
    painter.FillRect(rect, SAFE_AREA_FILL);
    Outline(painter, rect, SAFE_AREA_OUTLINE);
    // Grid lines are measured from here, so the grid moves with the area and isn't aligned to the
    // table's origin.
    const Vec2 centre(area.X(), area.Y());
    if (_cardDragRounding->IsShowGrig()) {
        // The remainder keeps the sign of k, but -0 equals 0, so -100 is major just like 100,
        // while -20 is minor. The exact comparison holds because the offsets are sums of whole
        // twenties, which a float of this size stores exactly.
        const auto colorAt = [](float k) { return std::fmod(k, GRID_MAJOR_STEP) == 0 ? GRID_MAJOR : GRID_MINOR; };
        for (const float k : GridOffsets(area.Width())) {
            painter.DrawLine({centre.x + k, rect.min.y}, {centre.x + k, rect.max.y}, colorAt(k));
        }
        for (const float k : GridOffsets(area.Height())) {
            painter.DrawLine({rect.min.x, centre.y + k}, {rect.max.x, centre.y + k}, colorAt(k));
        }
    }
    // Drawn after the grid, so the cross covers the grid's own centre lines, and it shows with the
    // grid switched off as well.
    painter.DrawLine({centre.x, rect.min.y}, {centre.x, rect.max.y}, SAFE_AREA_OUTLINE);
    painter.DrawLine({rect.min.x, centre.y}, {rect.max.x, centre.y}, SAFE_AREA_OUTLINE);
}

}  // namespace ottra::editor::level::GameEditor
