/*
 * Moves the field while keeping a constant offset between its local position and the area
 * position; Init has to run before Move for that offset to be known.
 */
#include "game/view/table/MoveTable.h"

#include "engine/schema/Schema.h"

namespace ottra::game {

void MoveTable::Describe(Schema<MoveTable>& schema) {
    schema.Required("field", &MoveTable::_field);
}

void MoveTable::Init(float x, float y) {
    // A field at (10, 0) with area (4, 0) stores (6, 0), so a later move to (9, 0) ends at (15,
    // 0).
    _offset = _field->LocalPosition() - Vec2(x, y);
    _isInit = true;
}

void MoveTable::Move(float x, float y, float time) {
    _moveInterp.Interpolate(
        _field->LocalPosition(), Vec2(x, y) + _offset, time,
        [field = _field](Vec2 position) {
            if (field) {
                field->SetLocalPosition(position);
            }
        },
        {}, INTERPOLATE_TYPE_LINEAR);
}

}  // namespace ottra::game
