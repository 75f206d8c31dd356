#pragma once

#include <optional>

#include "engine/Math.h"
#include "model/engine/hierarchy/CardPos.h"
#include "ui/screen/CoordConverter.h"

namespace ottra::game {
class IField;
}

namespace ottra::tutorial {

/// Where a point of the table shows on the interface layer, for overlay elements. The table's camera moves and zooms
/// with each screen, so a table position must pass through here before an element is put on it.
Vec2 TableToUI(const ICoordConverter& converter, Vec2 tablePos);
std::optional<Vec2> TableToUI(const ICoordConverter& converter, std::optional<Vec2> tablePos);

/// Where a field card shows on the interface layer. The model gives its place relative to the field, which itself
/// stands somewhere on the table and may scroll; the field's pinned pose of the card is used when it has one.
Vec2 FieldCardToUI(const ICoordConverter& converter, const game::IField* field, int cardId, model::CardPos pos);

}  // namespace ottra::tutorial
