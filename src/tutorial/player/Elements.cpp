/*
 * Gives the hand, the arrow and the dark area the look a lesson asked for, by changing the
 * transform or choosing a sprite.
 */
#include "engine/schema/Schema.h"
#include "tutorial/player/AnimatedHand.h"
#include "tutorial/player/BackArea.h"
#include "tutorial/player/HoleImage.h"
#include "tutorial/player/OrangeArrow.h"

namespace ottra::tutorial {

namespace {
constexpr float ARROW_DOWN_ROTATION = 90;  ///< Degrees: from the template's leftward arrow to one that points down.
}

void AnimatedHand::SetState(eState state) {
    if (state == eState::LEFT) {
        // Replaces the whole scale, so it must run before SetScaleFactor: a factor of 0.8 then
        // gives (-0.8, 0.8).
        GetTransform().SetLocalScale({-1, 1});
    }
}

void OrangeArrow::SetState(eState state) {
    if (state == eState::BOTTOM) {
        GetTransform().SetLocalRotation(ARROW_DOWN_ROTATION);
    }
}

void BackArea::Describe(Schema<BackArea>& schema) {
    schema.Inherit<Element>();
    schema.Required("hole", &BackArea::_hole);
    schema.Required("fill", &BackArea::_fill);
    schema.Required("holeImage", &BackArea::_holeImage);
}

void BackArea::SetState(eState state) {
    _holeImage->SetSprite(state == eState::HOLE ? _hole : _fill);
}

}  // namespace ottra::tutorial
