/*
 * Answers the centre of the play area from a linked rectangle, or from the component's own
 * position when none is linked.
 */
#include "game/view/hud/GameArea.h"

#include "base/Assert.h"
#include "engine/schema/Schema.h"

namespace ottra::game {

void GameArea::Describe(Schema<GameArea>& schema) {
    schema.Field("rect", &GameArea::_rect);
}

void GameArea::OnWake() {
    Assert::Check(static_cast<bool>(_rect), "");
}

Vec2 GameArea::Centre() const {
    return _rect ? _rect->Position() : GetTransform().Position();
}

}  // namespace ottra::game
