/*
 * Shifts a group of cards by distances taken once, when the drag starts.
 */
#include "editor/level/CardGroupDragger.h"

namespace ottra::editor::level {

void CardGroupDragger::Start(const ICardEditor& card) {
    _pos = {card.PosX(), card.PosY()};
    _offsets.clear();
    for (const CardPtr& member : _cards) {
        _offsets.push_back(Vec2(member->PosX(), member->PosY()) - _pos);
    }
}

void CardGroupDragger::SetPos(Vec2 pos) {
    _pos = pos;
    // With step 5, a drag to x 22 snaps to 20, and a card 3 to the right lands on 23.
    const Vec2 snapped = _rounding ? _rounding->Round(pos) : pos;
    for (std::size_t i = 0; i < _cards.size() && i < _offsets.size(); ++i) {
        _cards[i]->SetPosX(snapped.x + _offsets[i].x);
        _cards[i]->SetPosY(snapped.y + _offsets[i].y);
    }
}

}  // namespace ottra::editor::level
