/*
 * Answers the effect calls for cards that do not animate: a turn, a shake or a jump only reports
 * its end, and a lost level fades the colour out. The shadow follows the card's sorting order, and
 * its alpha as read in OnAwake is the base for later shading.
 */
#include "game/view/cards/CardWithoutAnim.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/schema/Schema.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra::game::view {

void CardWithoutAnim::Describe(Schema<CardWithoutAnim>& schema) {
    schema.Inherit<Card>();
    schema.Field("shadow", &CardWithoutAnim::_shadow);
}

void CardWithoutAnim::OnAwake() {
    if (_shadow) {
        _shadowAlpha = _shadow->Alpha();
    }
}

void CardWithoutAnim::SetSortingOrder(int sortingOrder) {
    Card::SetSortingOrder(sortingOrder);
    if (_shadow) {
        _shadow->SetSortingOrder(sortingOrder);
    }
}

void CardWithoutAnim::ShadeLike(Color color) {
    if (_shadow) {
        // Scales the stored alpha, not the current one, so repeated calls do not add up: a shadow
        // of 0.5 under a colour of alpha 0.5 gets 0.25.
        _shadow->SetAlpha(color.a * _shadowAlpha);
    }
}

void CardWithoutAnim::RotateTo(bool /*isShirt*/, eCardRotate /*cardRotate*/, float /*time*/, Callback clbk) {
    // The callback runs before this returns, so a caller waiting for the end of the turn is not
    // held up.
    if (clbk) {
        clbk();
    }
}

void CardWithoutAnim::ShowShake(float /*time*/, eCardShake /*cardShake*/, Callback clbk) {
    if (clbk) {
        clbk();
    }
}

void CardWithoutAnim::Jump(float /*time*/, eCardJump /*cardJump*/, Callback clbk) {
    if (clbk) {
        clbk();
    }
}

void CardWithoutAnim::PlayLevelLose(float /*time*/) {
    // The time passed in is ignored in favour of LOSE_EFF_TIME.
    FadeCol(Col(), Color::WHITE.WithAlpha(0), LOSE_EFF_TIME);
}

void CardWithoutAnim::FadeCol(Color from, Color to, float time) {
    CoroutineInterpolator::InterpolateUnmanaged(this, from, to, time, [this](Color color) { SetCol(color); });
}

}  // namespace ottra::game::view
