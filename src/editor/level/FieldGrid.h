#pragma once

#include <memory>

#include "core/DI.h"
#include "editor/level/CardDragRounding.h"
#include "editor/level/Document.h"
#include "engine/draw/Drawable.h"
#include "engine/resources/Sprite.h"
#include "level/Rect.h"

namespace ottra::editor::level::GameEditor {

/// Draws under the cards what the level's tables look like in the game: the table background, its outline, its safe
/// areas, where cards are seen on every screen, and on request a grid every 20 units over them.
class FieldGrid final : public Drawable {
public:
    static constexpr float GRID_STEP = 20;         ///< Table units between grid lines, whatever the snap step.
    static constexpr float GRID_MAJOR_STEP = 100;  ///< Every line at a multiple of it is drawn solid.

    static void Describe(Schema<FieldGrid>& schema);

    void Init(std::shared_ptr<ILevelEditor> level);

    /// Offsets from the centre of a side `length` long at which grid lines stand: 0 and its multiples of the step on
    /// both sides while they lie within half the length, the centre twice.
    static std::vector<float> GridOffsets(float length);

private:
    void Draw(Painter& painter) override;
    void DrawSafeArea(Painter& painter, const ottra::level::IRect& area);

    SpritePtr _backSprite;
    DIVar<ICardDragRounding> _cardDragRounding;
    std::shared_ptr<ILevelEditor> _level;
};

using IFieldGrid = FieldGrid;

}  // namespace ottra::editor::level::GameEditor
