#pragma once

#include <vector>

#include "editor/level/CardDragRounding.h"
#include "editor/level/Document.h"
#include "game/view/routing/IDragBody.h"

namespace ottra::editor::level {

/// Moves a group of cards together: the grabbed card lands on the snap step and every other keeps its distance to it.
class CardGroupDragger final : public game::IDragBody {
public:
    /// Without a rounding nothing snaps.
    explicit CardGroupDragger(Ref<ICardDragRounding> rounding) : _rounding(std::move(rounding)) {}

    void Ins(CardPtr card) { _cards.push_back(std::move(card)); }
    /// Begins a drag from `card`, taking every card's distance to it.
    void Start(const ICardEditor& card);

    Vec2 Pos() const override { return _pos; }
    void SetPos(Vec2 pos) override;
    void OnDrag() override {}
    void OnDragEnd() override {}

private:
    Vec2 _pos{};  ///< Unsnapped.
    std::vector<CardPtr> _cards;
    std::vector<Vec2> _offsets;
    Ref<ICardDragRounding> _rounding;
};

using ICardGroupDragger = CardGroupDragger;

}  // namespace ottra::editor::level
