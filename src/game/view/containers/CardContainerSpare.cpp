/*
 * Moves cards held in a container, either through the container's own position or card by card.
 * The card-by-card moves first record start and end points, then run one interpolation from 0 to 1
 * and blend each card between its two points, so all cards arrive together. Home positions are
 * recorded in OnInit and used by the return moves, so those need Init to have run. Each container
 * drives its motions through a single interpolator, so a new motion replaces the one under way.
 */
#include "game/view/containers/CardContainerSpare.h"

#include "base/Assert.h"
#include "engine/draw/Drawable.h"
#include "engine/schema/Schema.h"
#include "game/view/cards/ICard.h"
#include "game/view/cards/ICardFx.h"

namespace ottra::game {

namespace {

// Linear from `from` at t = 0 to `to` at t = 1; easing comes from the interpolator that supplies
// t.
Vec2 Blend(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

void Turn(const Ref<view::ICard>& card, bool isShirt, float time) {
    if (const auto fx = card ? card.As<view::ICardFx>() : nullptr) {
        fx->RotateTo(isShirt, view::eCardRotate::DEFAULT, time);
    }
}

}  // namespace

void CardContainerMoveCreation::MoveFrom(Vec2 pos, float time, Callback clbk) {
    // The end points are saved before the first step overwrites the cards' positions.
    std::vector<Vec2> ends;
    for (const auto& card : Cards()) {
        ends.push_back(card ? card->Pos() : Vec2());
    }
    _interp.Interpolate(
        0.0f, 1.0f, time,
        [this, pos, ends](float t) {
            // Bounded by both lists, since the container may hold a different number of cards by
            // the time a step runs.
            for (size_t i = 0; i < Cards().size() && i < ends.size(); ++i) {
                if (const auto& card = Cards()[i]) {
                    card->SetPos(Blend(pos, ends[i], t));
                }
            }
        },
        UntilDestroyed(std::move(clbk)), INTERPOLATE_TYPE_SIN_ACEL);
}

void CardContainerMoveHint::Describe(Schema<CardContainerMoveHint>& schema) {
    schema.Required("spriteRenderer", &CardContainerMoveHint::_spriteRenderer);
}

void CardContainerMoveHint::OnInit() {
    if (Assert::Check(static_cast<bool>(_spriteRenderer), "")) {
        // One below the lowest card, so the backing never covers them. With `_sortIndex` 1 the
        // cards start at 2 x MIN_SORT_ORDER and the backing sits at 2 x MIN_SORT_ORDER - 1.
        _spriteRenderer->SetSortingOrder(GetMinSortOrder() - 1);
    }
    _sourcePos = Pos();
}

void CardContainerMoveHint::MoveTo(Vec2 pos, float time, Callback clbk) {
    _interpolator.Interpolate(
        Pos(), pos, time, [this](Vec2 value) { SetPos(value); }, UntilDestroyed(std::move(clbk)),
        INTERPOLATE_TYPE_SIN_DECEL);
}

void CardContainerMoveHint::MoveToSource(float time, Callback clbk) {
    _interpolator.Interpolate(
        Pos(), _sourcePos, time, [this](Vec2 value) { SetPos(value); }, UntilDestroyed(std::move(clbk)),
        INTERPOLATE_TYPE_SIN_ACEL);
}

void CardContainerShaffle::OnInit() {
    _sourcePositions.clear();
    for (const auto& card : Cards()) {
        // A null card still gets an entry, which keeps this list aligned with the card indices.
        _sourcePositions.push_back(card ? card->Pos() : Vec2());
    }
}

void CardContainerShaffle::MoveCards(bool isShirtSide, bool isEveryCard, const std::function<Vec2(int, int)>& target,
                                     float time) {
    struct Moving {
        Ref<view::ICard> card;
        Vec2 from;
        Vec2 to;
    };
    std::vector<Moving> moving;
    int chosen = 0;
    for (size_t i = 0; i < Cards().size(); ++i) {
        const auto& card = Cards()[i];
        // The side is tested once, here; a card that turns during the motion stays in it.
        if (!card || (!isEveryCard && card->IsShirt() != isShirtSide)) {
            continue;
        }
        // Passes both the container index, for looking up a home position, and the rank, for
        // spacing. If cards 0 and 2 are face up and 1 is face down, a face-up move asks for
        // target(0, 0) and target(2, 1).
        moving.push_back({card, card->Pos(), target(static_cast<int>(i), chosen)});
        ++chosen;
    }
    // The list is captured by value, so the motion works on the cards chosen at its start,
    // whatever Cards() holds later.
    _interpolator.Interpolate(
        0.0f, 1.0f, time,
        [moving](float t) {
            for (const Moving& each : moving) {
                if (each.card) {
                    each.card->SetPos(Blend(each.from, each.to, t));
                }
            }
        },
        {}, INTERPOLATE_TYPE_SIN_DECEL);
}

void CardContainerShaffle::MoveOpenDown(Vec2 pos, Vec2 offset, float time) {
    // The rank sets the distance, so skipped cards leave no gap: with `pos` (0, 0) and `offset`
    // (0, -1) the third face-up card goes to (0, -2).
    MoveCards(false, false, [pos, offset](int, int k) { return pos + offset * static_cast<float>(k); }, time);
}

void CardContainerShaffle::CloseTo(Vec2 pos, float time) {
    // All cards start from the container's position, not from their own, so any spread is gone at
    // the first step.
    const Vec2 from = Pos();
    for (const auto& card : Cards()) {
        Turn(card, true, time);
    }
    _interpolator.Interpolate(
        0.0f, 1.0f, time,
        [this, from, pos](float t) {
            for (const auto& card : Cards()) {
                if (card) {
                    card->SetPos(Blend(from, pos, t));
                }
            }
        },
        {}, INTERPOLATE_TYPE_SIN_DECEL);
}

void CardContainerShaffle::MoveCloseToPoint(Vec2 pos, float time) {
    MoveCards(true, false, [pos](int, int) { return pos; }, time);
}

void CardContainerShaffle::MoveCloseToSource(float time) {
    // `at` throws if a card's index lies beyond the positions recorded in OnInit.
    MoveCards(true, false, [this](int i, int) { return _sourcePositions.at(i); }, time);
}

void CardContainerShaffle::MoveOpenToSource(float time) {
    MoveCards(false, false, [this](int i, int) { return _sourcePositions.at(i); }, time);
}

void CardContainerShaffle::OpenToSource(float time) {
    for (const auto& card : Cards()) {
        Turn(card, false, time);
    }
    // Takes every card regardless of side, because the turns just started make IsShirt no guide to
    // which cards should move.
    MoveCards(false, true, [this](int i, int) { return _sourcePositions.at(i); }, time);
}

void CardContainerShaffle::MoveTo(Vec2 pos, float time, Callback clbk, eInterpolation interpolation) {
    _interpolator.Interpolate(
        Pos(), pos, time, [this](Vec2 value) { SetPos(value); }, UntilDestroyed(std::move(clbk)), interpolation);
}

}  // namespace ottra::game
