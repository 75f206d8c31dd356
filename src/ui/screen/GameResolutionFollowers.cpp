/*
 * Keeps objects in place as the screen changes. Marker placement runs before the table's camera is
 * fitted and slot spreading after it, while the edge offset follows the screen itself and adds a
 * sliding offset to the edge position.
 */
#include "ui/screen/GameResolutionFollowers.h"

#include "engine/schema/Schema.h"

namespace ottra {

void FieldOrientationPosition::Describe(Schema<FieldOrientationPosition>& schema) {
    schema.Required("vertical", &FieldOrientationPosition::_verticalRightMarker);
    schema.Required("horizontal", &FieldOrientationPosition::_horizontalRightMarker);
}

void FieldOrientationPosition::OnStart() {
    _gameResolutionManager->OnPreUpdateResolution().Subscribe(this, &FieldOrientationPosition::Place);
    // The event comes only with a fitting, so the first placement is made at once.
    Place();
}

void FieldOrientationPosition::Place() {
    const auto& marker = _gameResolutionManager->IsHorizontal() ? _horizontalRightMarker : _verticalRightMarker;
    GetTransform().SetPosition(marker->Position());
}

void resolution::Table::Describe(Schema<Table>& schema) {
    schema.Field("slots", &Table::_slots);
}

void resolution::Table::OnStart() {
    _gameResolutionManager->OnUpdateResolution().Subscribe(this, &Table::SpreadSlots);
}

void resolution::Table::SpreadSlots() {
    const Ref<GameViewport> viewport = _gameResolutionManager->Viewport();
    const float width = _gameResolutionManager->Ratio() * (viewport->RightDown().x - viewport->LeftUp().x);
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        // The centre of column i as a share of the width. Four slots on a width of 800 get 0.125
        // to 0.875, so x runs -300, -100, 100, 300.
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(_slots.size());
        _slots[i]->SetLocalPosition({width * (share - 0.5f), _slots[i]->LocalPosition().y});
    }
}

void GameResolutionOffset::Describe(Schema<GameResolutionOffset>& schema) {
    schema.Field("closeOffset", &GameResolutionOffset::_closeOffset);
    schema.Field("isBottom", &GameResolutionOffset::_isBottom);
}

void GameResolutionOffset::SetLocalOffset(Vec2 offset) {
    _localOffset = offset;
    GetTransform().SetPosition(_position + _localOffset);
}

void GameResolutionOffset::Fit(const IResolutionManager& screen) {
    // With a design of 2048 by 1536 and a 2 : 1 screen, 1024 units are in view and 512 are lost,
    // so the object moves 256 towards the middle.
    const float lostHeight = DESIGN_SCREEN.y - DESIGN_SCREEN.x * screen.HeightOverWidth();
    _position = {0, (_isBottom ? lostHeight : -lostHeight) / 2};
    SetLocalOffset(_localOffset);
}

void GameResolutionOffset::Slide(Vec2 to, float time, eInterpolation curve) {
    // Starts from the present offset, so hiding a half shown object continues from where it is.
    _interp.Interpolate(_localOffset, to, time, [this](Vec2 offset) { SetLocalOffset(offset); }, {}, curve);
}

}  // namespace ottra
