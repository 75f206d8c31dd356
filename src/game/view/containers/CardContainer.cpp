/*
 * Borrows cards for one animation and hands them back afterwards. Init puts the cards under the
 * container's transform and then calls OnInit, where a derived kind can begin its work. Waits and
 * card moves run on interpolators, with their callbacks wrapped by UntilDestroyed. Destroy ends
 * the loan and returns the cards that are still here.
 */
#include "game/view/containers/CardContainer.h"

#include "game/view/cards/ICard.h"
#include "game/view/routing/ICardDragBehaviour.h"

namespace ottra::game {

void CardContainer::Init(std::vector<Ref<view::ICard>> cards, bool isInheritTranform) {
    _cards = std::move(cards);
    // The container takes the first card's pose before any card is inserted under it; a null first
    // card leaves the pose alone.
    if (isInheritTranform && !_cards.empty() && _cards.front()) {
        const auto& first = _cards.front();
        SetPos(first->Pos());
        SetRot(first->Rot());
        SetScale(first->Scale());
    }
    for (int i = 0; i < static_cast<int>(_cards.size()); ++i) {
        const auto& card = _cards[i];
        if (!card) {
            continue;
        }
        // Null entries still use up their step: with the default minimum the third card gets 30020
        // even if the second is null.
        card->InsertTo(GetTransform(), GetMinSortOrder() + SORT_ORDER_STEP * i, std::nullopt, std::nullopt,
                       Ref<ICardDragBehaviour>());
        card->SetLayer(TOP_LAYER);
    }
    OnInit();
}

void CardContainer::Init(Ref<view::ICard> card, bool isInheritTranform) {
    Init(std::vector<Ref<view::ICard>>{std::move(card)}, isInheritTranform);
}

bool CardContainer::IsStillHeld(const Ref<view::ICard>& card) const {
    const auto component = card.As<Component>();
    return component && !component->Object().IsDestroyed() && component->Object().Parent() == &Object();
}

std::vector<Ref<view::ICard>> CardContainer::Destroy() {
    // Set before anything else, so that a callback arriving from here on does nothing.
    _isDestroyed = true;
    // A quick undo may have moved a view to another holder, or destroyed it, while it flew: leave those alone.
    std::vector<Ref<view::ICard>> given;
    for (const auto& card : _cards) {
        if (IsStillHeld(card)) {
            card->RemoveFromCurrentContainer();
            card->SetLayer(DEFAULT_LAYER);
            given.push_back(card);
        }
    }
    Object().Destroy();
    // May hold fewer cards than Init was given.
    return given;
}

void CardContainer::Wait(float time, Callback clbk) {
    NewInterpolator().Timer(time, UntilDestroyed(std::move(clbk)));
}

CardContainer::Callback CardContainer::UntilDestroyed(Callback clbk) {
    return [this, clbk = std::move(clbk)] {
        if (!_isDestroyed && clbk) {
            clbk();
        }
    };
}

void CardContainer::SetRot(float degrees) {
    _rot = degrees;
    GetTransform().SetLocalRotation(degrees);
}

CoroutineInterpolator& CardContainer::NewInterpolator() {
    // The list holds pointers, so the returned reference stays valid when later calls make the
    // list grow.
    return *_interpolators.emplace_back(std::make_unique<CoroutineInterpolator>(this));
}

void CardContainer::MoveCard(CoroutineInterpolator& interp, const Ref<view::ICard>& card, Vec2 to, float time,
                             Callback clbk, eInterpolation curve) {
    // Wrapped ahead of the branch, so the timer and the motion are both guarded.
    clbk = UntilDestroyed(std::move(clbk));
    // A missing card still takes its full time, so whatever waits for the callback keeps its
    // schedule.
    if (!card) {
        interp.Timer(time, std::move(clbk));
        return;
    }
    interp.Interpolate(
        card->Pos(), to, time,
        [card](Vec2 position) {
            if (card) {
                card->SetPos(position);
            }
        },
        std::move(clbk), curve);
}

}  // namespace ottra::game
