#pragma once

#include <vector>

#include "game/view/containers/CardContainer.h"
#include "game/view/routing/IDragBody.h"

namespace ottra {
class Drawable;
}

// Container kinds that nothing on the game table makes yet: for dragging cards, dealing them from one point, showing a
// hint and shuffling.

namespace ottra::game {

class CardContainerDrag final : public CardContainer, public ICardContainerDrag, public IDragBody {
public:
    Vec2 Pos() const override { return CardContainer::Pos(); }
    void SetPos(Vec2 pos) override { CardContainer::SetPos(pos); }
    void OnDrag() override {}
    void OnDragEnd() override { _onDragEnd.Raise(); }
    const Event<>& OnDragEnded() const override { return _onDragEnd; }

private:
    Event<> _onDragEnd;
};

class CardContainerMoveCreation final : public CardContainer, public ICardContainerMoveCreation {
public:
    void MoveFrom(Vec2 pos, float time, Callback clbk) override;

private:
    CoroutineInterpolator _interp{this};
};

/// Drawn in a band of its own per `sortIndex`, over a backing sprite just below its cards.
class CardContainerMoveHint final : public CardContainer, public ICardContainerMoveHint {
public:
    static void Describe(Schema<CardContainerMoveHint>& schema);

    /// Before `Init`.
    void SetSortIndex(int sortIndex) { _sortIndex = sortIndex; }
    Vec2 Pos() const override { return CardContainer::Pos(); }
    void SetPos(Vec2 pos) override { CardContainer::SetPos(pos); }
    /// A new move replaces one under way, whose callback then never comes.
    void MoveTo(Vec2 pos, float time, Callback clbk) override;
    void MoveToSource(float time, Callback clbk) override;

protected:
    void OnInit() override;
    int GetMinSortOrder() const override { return MIN_SORT_ORDER + MIN_SORT_ORDER * _sortIndex; }

private:
    Ref<Drawable> _spriteRenderer;
    CoroutineInterpolator _interpolator{this};
    Vec2 _sourcePos{};
    int _sortIndex = 0;
};

class CardContainerShaffle final : public CardContainer, public ICardContainerShaffle {
public:
    /// Before `Init`.
    void SetSortIndex(int sortIndex) { _sortIndex = sortIndex; }
    void MoveOpenDown(Vec2 pos, Vec2 offset, float time) override;
    void CloseTo(Vec2 pos, float time) override;
    void MoveCloseToPoint(Vec2 pos, float time) override;
    void MoveCloseToSource(float time) override;
    void MoveOpenToSource(float time) override;
    void OpenToSource(float time) override;
    void UpdateToCardSuit(const std::vector<std::pair<model::eSuit, model::eCardFace>>& /*topUpdateCards*/) override {}
    /// Moves the container itself, replacing a motion under way.
    void MoveTo(Vec2 pos, float time, Callback clbk, eInterpolation interpolation);

protected:
    void OnInit() override;
    int GetMinSortOrder() const override { return MIN_SORT_ORDER + MIN_SORT_ORDER * _sortIndex; }

private:
    /// Moves every card, or those showing the back (`isShirtSide`) or the face, from where they are to
    /// `target(index in the container, rank among the cards moved)`, over `time` with SIN_DECEL.
    void MoveCards(bool isShirtSide, bool isEveryCard, const std::function<Vec2(int, int)>& target, float time);

    CoroutineInterpolator _interpolator{this};
    int _sortIndex = 0;
    std::vector<Vec2> _sourcePositions;  ///< By the card's index, when the container took them.
};

}  // namespace ottra::game
