/*
 * Converts the target's position to the other layer's coordinates on start and again every late
 * frame, so the object keeps up with a moving target.
 */
#include "game/view/hud/ScreenPointFollower.h"

#include "engine/schema/Schema.h"

namespace ottra::game {

void ScreenPointFollower::Describe(Schema<ScreenPointFollower>& schema) {
    schema.Field("target", &ScreenPointFollower::_target);
    schema.Field("isTargetOnInterface", &ScreenPointFollower::_isTargetOnInterface);
}

void ScreenPointFollower::Follow() {
    // Without a target the object keeps its position.
    if (!_target) {
        return;
    }
    const Vec2 pos = _target->Position();
    GetTransform().SetPosition(_isTargetOnInterface ? _coordConverter->UIToMain(pos) : _coordConverter->MainToUI(pos));
}

}  // namespace ottra::game
