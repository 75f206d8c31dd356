/*
 * Converts table positions to interface positions through the converter's MainToUI, passing an
 * empty optional through as empty so that a caller need not test it first.
 */
#include "tutorial/stages/TablePoints.h"

#include "game/view/places/IField.h"

namespace ottra::tutorial {

Vec2 TableToUI(const ICoordConverter& converter, Vec2 tablePos) {
    return converter.MainToUI(tablePos);
}

std::optional<Vec2> TableToUI(const ICoordConverter& converter, std::optional<Vec2> tablePos) {
    if (!tablePos) {
        return std::nullopt;
    }
    return converter.MainToUI(*tablePos);
}

Vec2 FieldCardToUI(const ICoordConverter& converter, const game::IField* field, int cardId, model::CardPos pos) {
    // With no field, or no pinned pose for this card, the model's own position is converted
    // instead.
    if (field != nullptr) {
        if (const std::optional<Vec2> pinned = field->TryGetCardPos(cardId)) {
            return converter.MainToUI(*pinned);
        }
    }
    return converter.MainToUI(Vec2(pos.X(), pos.Y()));
}

}  // namespace ottra::tutorial
