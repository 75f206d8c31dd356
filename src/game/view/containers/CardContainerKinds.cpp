/*
 * Plays short animations on the cards a container holds, either by moving the container so that
 * its cards follow or by moving a single card inside it. Card effects such as jumps start next to
 * the motion and are not waited for: the end of the motion, or a timer, decides when the callback
 * runs. The methods that act on cards read Cards() when called, so Init has to come first.
 */
#include "game/view/containers/CardContainerKinds.h"

#include "engine/schema/Schema.h"
#include "game/view/cards/ICardFx.h"
#include "game/view/cards/ICardKinds.h"
#include "platform/Platform.h"

namespace ottra::game {

namespace {

// Gives null for a null card as well as for one without effects, so callers need a single test.
Ref<view::ICardFx> Fx(const Ref<view::ICard>& card) {
    return card ? card.As<view::ICardFx>() : Ref<view::ICardFx>();
}

}  // namespace

void CardContainerMove::MoveTo(sCardPosComplex pos, float time, Callback clbk, eInterpolation interpolation) {
    if (pos.Pos) {
        NewInterpolator().Interpolate(Pos(), *pos.Pos, time, [this](Vec2 value) { SetPos(value); }, {}, interpolation);
    }
    if (pos.Rot) {
        NewInterpolator().Interpolate(Rot(), *pos.Rot, time, [this](float value) { SetRot(value); }, {}, interpolation);
    }
    if (pos.Scale) {
        NewInterpolator().Interpolate(
            Scale(), *pos.Scale, time, [this](float value) { SetScale(value); }, {}, interpolation);
    }
    // The callback hangs on this wait and not on one of the motions, so it comes once after `time`
    // even when `pos` has no part set.
    Wait(time, std::move(clbk));
}

void CardContainerAddToTalon::PlayToCentre(float time, Callback clbk) {
    NewInterpolator().Interpolate(
        Pos(), Vec2(0, 0), time, [this](Vec2 value) { SetPos(value); }, UntilDestroyed(std::move(clbk)));
}

void CardContainerAddToTalon::PlayPulse(float time, Callback clbk) {
    // A fifth of the time goes into the swell and the rest into the shrink: with `time` 1 s, 0.2 s
    // up to 1.1 and 0.8 s back to 1.
    _interpPulse.Interpolate(
        Scale(), PULSE_SCALE, time / 5, [this](float value) { SetScale(value); },
        [this, time, clbk = UntilDestroyed(std::move(clbk))] {
            // The count drops between the two legs, at full size; cards of other types in the
            // container are passed over.
            for (const auto& card : Cards()) {
                if (card && card->Type() == model::eCard::CARDS_TO_TALON) {
                    if (const auto toTalon = card.As<view::ICardToTalon>()) {
                        toTalon->DecCounter();
                    }
                }
            }
            _interpPulse.Interpolate(Scale(), 1.0f, time * 4 / 5, [this](float value) { SetScale(value); }, clbk);
        });
}

void CardContainerBoostCut::PlayCut(Callback clbk) {
    for (const auto& card : Cards()) {
        if (const auto fx = Fx(card)) {
            fx->PlayBoostCutJump();
        }
    }
    auto& interp = NewInterpolator();
    interp.Interpolate(
        Pos(), Vec2(0, 0), GATHER_TIME, [this](Vec2 value) { SetPos(value); },
        [this, &interp, clbk = UntilDestroyed(std::move(clbk))] {
            for (const auto& card : Cards()) {
                if (const auto fx = Fx(card)) {
                    fx->PlayBoostCut();
                }
            }
            // Reuses the interpolator of the gathering, now finished, to time the slice before
            // calling back.
            interp.Timer(SLICE_TIME, clbk);
        });
}

void CardContainerDestroyLeaves::Describe(Schema<CardContainerDestroyLeaves>& schema) {
    schema.Field("leftMarkers", &CardContainerDestroyLeaves::_leftMarkers);
    schema.Field("rightMarkers", &CardContainerDestroyLeaves::_rightMarkers);
}

void CardContainerDestroyLeaves::PlayToCard(Vec2 pos, Callback clbk) {
    // The container must hold at least one card, as front() on an empty vector is undefined.
    const auto& card = Cards().front();
    if (const auto fx = Fx(card)) {
        fx->Jump(JUMP_TIME, view::eCardJump::LEFT);
    }
    MoveCard(_interp, card, pos, TO_CARD_TIME, std::move(clbk), INTERPOLATE_TYPE_SIN_ACEL);
}

void CardContainerDestroyLeaves::PlayFromField(Callback clbk) {
    const auto& card = Cards().front();
    // The side is read before the card moves; x = 0 and a null card both count as right.
    const auto& markers = card && card->Pos().x < 0 ? _leftMarkers : _rightMarkers;
    Vec2 target(0, 0);
    // With no markers on that side, or a null one drawn, the card flies to the origin.
    if (!markers.empty()) {
        const auto& marker = markers[platform::Current().random.Range(0, static_cast<int>(markers.size()))];
        if (marker) {
            target = marker->Position();
        }
    }
    if (const auto fx = Fx(card)) {
        fx->Jump(JUMP_TIME, view::eCardJump::RIGHT);
    }
    MoveCard(_interp, card, target, AWAY_TIME, std::move(clbk), INTERPOLATE_TYPE_SIN_DECEL);
}

void CardContainerDoveAndLetterMix::PlayMix(Callback clbk) {
    // at() throws if the container holds fewer than two cards.
    const auto& first = Cards().at(0);
    const auto& second = Cards().at(1);
    if (const auto fx = Fx(second)) {
        fx->PlayDoveWithLetter();
    }
    MoveCard(_interp, second, first ? first->Pos() : Vec2(0, 0), MIX_TIME, std::move(clbk), INTERPOLATE_TYPE_LINEAR);
}

void CardContainerDoveAndLetterMix::PlayDisappear(Callback clbk) {
    for (const auto& card : Cards()) {
        if (const auto fx = Fx(card)) {
            fx->PlayDoveWithLetterDisappear();
        }
    }
    // The timer stands in for the effects' own end, so DISAPPEAR_TIME has to cover them.
    _interp.Timer(DISAPPEAR_TIME, UntilDestroyed(std::move(clbk)));
}

}  // namespace ottra::game
