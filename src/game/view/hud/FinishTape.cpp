/*
 * Keeps the tape switched off from wake-up until Activate gets a card position from the field to
 * measure from, then stands it a fixed distance to the right.
 */
#include "game/view/hud/FinishTape.h"

#include "base/Assert.h"
#include "engine/draw/Drawable.h"
#include "engine/schema/Schema.h"
#include "game/view/places/IField.h"

namespace ottra::game {

void FinishTape::Describe(Schema<FinishTape>& schema) {
    schema.Field("sprite", &FinishTape::_sprite);
    schema.Field("offset", &FinishTape::_offset);
}

void FinishTape::OnWake() {
    Assert::Check(static_cast<bool>(_sprite), "");
    Object().SetActive(false);
}

void FinishTape::Activate(Transform& parent) {
    const std::optional<Vec2> lastCard = _field->GetTheLeftestCardPosition();
    if (!lastCard) {
        return;
    }
    Object().SetActive(true);
    Object().SetParentKeepingWorld(parent);
    // Only x follows the card; y stays at the tape's present world height, with the default offset
    // putting a card at x = 1000 and its tape at 1256.
    GetTransform().SetPosition({lastCard->x + static_cast<float>(_offset), GetTransform().Position().y});
    GetTransform().SetLocalZ(0);
}

void FinishTape::Deactivate() {
    Object().SetActive(false);
}

}  // namespace ottra::game
