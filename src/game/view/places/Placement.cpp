/*
 * Keeps a place's stack and moves its cards to their poses. Inserting and Removing first change
 * the list, then PlayAnim blends the cards from where they stand to the poses that GetCardPosition
 * gives for the new count. A card has two numbers: its slot in the list, which decides its pose,
 * and its order index, which decides its draw order and may skip values. Lent cards stay in the
 * list, so their slots still count, and pinned poses outlive a card's removal.
 */
#include "game/view/places/Placement.h"

#include <algorithm>

#include "base/Assert.h"
#include "engine/schema/Schema.h"
#include "game/view/cards/ICard.h"
#include "game/view/controller/ICardController.h"

namespace ottra::game {

void Placement::Describe(Schema<Placement>& schema) {
    schema.Field("sortOrderOffset", &Placement::_sortOrderOffset);
}

void Placement::OnStart() {
    if (auto controller = _cardController.Value()) {
        controller->AddPlacement(Ref<IPlacement>(this));
    }
}

void Placement::OnClick(Ref<view::ICard> card) {
    _cardController->OnClick(std::move(card), CardPlace());
}

Ref<IDragBody> Placement::OnBeginDrag(Ref<view::ICard> card) {
    return _cardController->OnBeginDrag(std::move(card), CardPlace());
}

void Placement::Inserting(Ref<view::ICard> card, std::optional<float> time, std::optional<int> index, Callback clbk,
                          eInterpolation interpolation) {
    InsertCard(std::move(card), !time.has_value(), index);
    PlayAnim(time, std::move(clbk), interpolation);
}

Ref<view::ICard> Placement::Removing(int id, std::optional<float> time, Callback clbk, eInterpolation interpolation) {
    auto card = RemoveCard(id);
    if (card) {
        PlayAnim(time, std::move(clbk), interpolation);
    }
    return card;
}

sCardPosComplex Placement::GetNewPosition(int id) const {
    // One more than the present count, so that offsets measured from the top treat the new card as
    // the top one. The slot is the end even where GetForcedIndexForInsertingCard would pick a
    // lower one.
    return GetCardPosition(id, CardsCount(), CardsCount() + 1);
}

void Placement::SetForcedCardPos(int id, Vec2 pos, float rot, std::optional<float> scaleMul) {
    _forcedCardPos[id] = {.Pos = pos, .Rot = rot, .ScaleMul = scaleMul};
}

Ref<view::ICard> Placement::AnimBegin(int id, bool isDisableMoving) {
    if (!Assert::Check(!_cardsForAnim.contains(id), "Card with id: {} has already removed", id)) {
        return nullptr;
    }
    const auto index = IndexOf(id);
    if (!Assert::Check(index.has_value(), "Couldn't find card with id: {}", id)) {
        return nullptr;
    }
    // The entry marks the loan whatever its value; with false, StepLayout goes on moving the card.
    _cardsForAnim[id] = isDisableMoving;
    const auto& card = _cards[*index];
    card->RemoveFromCurrentContainer();
    return card;
}

void Placement::AnimEnd(int id, bool isForcedInsert) {
    // Ends the loan before the early return, so that the layout moves the card again even when it
    // is not put back under the place.
    _cardsForAnim.erase(id);
    if (!isForcedInsert) {
        return;
    }
    const auto index = IndexOf(id);
    if (!Assert::Check(index.has_value(), "Couldn't find card with id: {}", id)) {
        return;
    }
    const auto order = _cardsOrderIndexMap.find(id);
    // After removals the order index can be higher than the slot, so the slot serves only when the
    // map has no entry.
    const int orderIndex = order != _cardsOrderIndexMap.end() ? order->second : *index;
    _cards[*index]->InsertTo(GetTransform(), GetSortOrderByIndex(orderIndex), CardPlace(),
                             GetOffsetByIndex(*index, CardsCount()), Ref<ICardDragBehaviour>(this));
}

std::optional<sCardPosComplex> Placement::GetCorrectPositionForCard(int id) const {
    const auto index = IndexOf(id);
    if (!Assert::Check(index.has_value(), "Couldn't find card with id: {}", id)) {
        return std::nullopt;
    }
    return GetCardPosition(id, *index, CardsCount());
}

std::vector<Ref<view::ICard>> Placement::GetCardsByType(model::eCard cardType) const {
    std::vector<Ref<view::ICard>> found;
    std::ranges::copy_if(_cards, std::back_inserter(found),
                         [cardType](const Ref<view::ICard>& card) { return card && card->Type() == cardType; });
    return found;
}

sCardPosComplex Placement::GetCardPosition(int id, int index, int count) const {
    const Vec2 origin = GetTransform().Position();
    const float scale = GetTransform().WorldScale().x;
    // A pinned pose replaces both the slot's offset and the place's rotation. Pinned x 100 in a
    // place of world scale 0.5 lands 50 from the origin; a factor of 1.2 on a card scale of 0.774
    // gives 0.9288.
    if (const auto forced = _forcedCardPos.find(id); forced != _forcedCardPos.end()) {
        const sCardSourcePos& source = forced->second;
        const auto placeScale = GetCardScale();
        return {.Pos = origin + source.Pos * scale,
                .Rot = source.Rot,
                .Scale = placeScale ? std::optional(source.ScaleMul.value_or(1.0f) * *placeScale) : std::nullopt};
    }
    const auto offset = GetOffsetByIndex(index, count);
    return {.Pos = offset ? std::optional(origin + *offset * scale) : std::nullopt,
            .Rot = GetRot(),
            .Scale = GetCardScale()};
}

std::optional<int> Placement::IndexOf(int id) const {
    const auto found =
        std::ranges::find_if(_cards, [id](const Ref<view::ICard>& card) { return card && card->Id() == id; });
    if (found == _cards.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - _cards.begin());
}

void Placement::InsertCard(Ref<view::ICard> card, bool isApplyTransforms, std::optional<int> forcedIndex) {
    const int count = CardsCount();
    if (!forcedIndex) {
        forcedIndex = GetForcedIndexForInsertingCard(*card);
    }
    // An index from the caller has won over the place's own choice by now. A negative one becomes
    // 0; one equal to the count or above it turns into an append.
    if (forcedIndex && *forcedIndex < 0) {
        Assert::Check(false, "");
        forcedIndex = 0;
    } else if (forcedIndex && *forcedIndex >= count) {
        Assert::Check(false, "");
        forcedIndex.reset();
    }
    const int index = forcedIndex.value_or(count);

    int orderIndex = 0;
    if (!forcedIndex) {
        orderIndex = count;
        // The count alone could repeat a held value: of orders 0, 1, 2 with the middle card
        // removed, 0 and 2 remain and the count is 2, so the new card must take 3.
        for (const auto& [id, held] : _cardsOrderIndexMap) {
            orderIndex = std::max(orderIndex, held + 1);
        }
    } else {
        // Takes over the order index of the card now in that slot. With orders 0, 2, 3 and slot 1
        // the new card gets 2, and the loop further down moves the others to 3 and 4.
        const auto below = _cardsOrderIndexMap.find(_cards[index] ? _cards[index]->Id() : -1);
        orderIndex = below != _cardsOrderIndexMap.end() ? below->second : index;
    }
    _cardsOrderIndexMap[card->Id()] = orderIndex;

    const float scale = GetTransform().WorldScale().x;
    std::optional<Vec2> offset;
    // Counts one card more, as the new one is not in the list yet. In a timed insertion the offset
    // stays empty and PlayAnim brings the card to its pose.
    if (isApplyTransforms) {
        if (const auto own = GetOffsetByIndex(index, count + 1)) {
            offset = *own * scale;
        }
    }
    card->InsertTo(GetTransform(), GetSortOrderByIndex(orderIndex), CardPlace(), offset, Ref<ICardDragBehaviour>(this));
    if (isApplyTransforms) {
        if (const auto rot = GetRot()) {
            card->SetRot(*rot);
        }
        if (const auto cardScale = GetCardScale()) {
            card->SetScale(*cardScale);
        }
    }

    // Must run before the card joins the list: here slot `index` still holds the old card, so the
    // new one does not raise its own order.
    for (int k = index; k < count; ++k) {
        const auto& above = _cards[k];
        const auto order = above ? _cardsOrderIndexMap.find(above->Id()) : _cardsOrderIndexMap.end();
        if (!Assert::Check(order != _cardsOrderIndexMap.end(), "")) {
            continue;
        }
        ++order->second;
        above->UpdateSortOrder(GetSortOrderByIndex(order->second));
    }

    _cards.insert(_cards.begin() + index, card);
    OnIsertCard(*card);
}

Ref<view::ICard> Placement::RemoveCard(int id) {
    const auto index = IndexOf(id);
    if (!index) {
        return nullptr;
    }
    auto card = _cards[*index];
    _cards.erase(_cards.begin() + *index);
    // The other cards keep their order indices, which leaves a gap but needs no redraw order
    // update. Dropping the loan as well lets the id be lent again if the card returns.
    _cardsOrderIndexMap.erase(id);
    _cardsForAnim.erase(id);
    card->RemoveFromCurrentContainer();
    return card;
}

std::optional<Placement::sCardSourcePos> Placement::ForcedCardPos(int id) const {
    const auto found = _forcedCardPos.find(id);
    return found != _forcedCardPos.end() ? std::optional(found->second) : std::nullopt;
}

bool Placement::IsHeldStill(int id) const {
    const auto lent = _cardsForAnim.find(id);
    return lent != _cardsForAnim.end() && lent->second;
}

void Placement::StepLayout(const std::vector<sCardPosComplex>& starts, float t) {
    // Starts are matched to cards by slot, so they fit only the list they were taken from;
    // Inserting and Removing therefore replace the running layout.
    const int count = std::min(CardsCount(), static_cast<int>(starts.size()));
    for (int k = 0; k < count; ++k) {
        const auto& card = _cards[k];
        if (!card || IsHeldStill(card->Id())) {
            continue;
        }
        // The target is worked out anew at each step, so the cards follow a place that moves or
        // changes scale during the run.
        card->SetPosComplex(sCardPosComplex::Lerp(starts[k], GetCardPosition(card->Id(), k, CardsCount()), t));
    }
}

void Placement::PlayAnim(std::optional<float> time, Callback clbk, eInterpolation interpolation) {
    // Stops the old run before the poses are read, so the new one sets out from wherever the cards
    // had got to.
    _moveInterp.Skip();
    if (_cards.empty()) {
        if (clbk) {
            clbk();
        }
        return;
    }
    std::vector<sCardPosComplex> starts;
    starts.reserve(_cards.size());
    for (const auto& card : _cards) {
        // An empty entry still gets a start, which keeps the slots aligned.
        starts.push_back(card ? card->PosComplex() : sCardPosComplex{});
    }
    if (time && Object().IsActiveInHierarchy()) {
        _moveInterp.Interpolate(
            0.0f, 1.0f, *time, [this, starts](float t) { StepLayout(starts, t); }, std::move(clbk), interpolation);
        return;
    }
    // Also reached with a time when the object is inactive: the cards jump to their poses and the
    // callback runs before this returns.
    StepLayout(starts, 1);
    if (clbk) {
        clbk();
    }
}

}  // namespace ottra::game
