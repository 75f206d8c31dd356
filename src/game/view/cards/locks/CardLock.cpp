/*
 * Keeps a column of lock plates in _parts, top to bottom, with a cap at each end. The model's
 * index counts conditions only, so condition i sits at _parts[i + 1]. Adding or removing a plate
 * changes the vector first and then lets UpdatePositions move every part to its new slot.
 */
#include "game/view/cards/locks/CardLock.h"

#include "base/Numbers.h"
#include "engine/schema/Schema.h"
#include "game/view/cards/locks/CardLockPart.h"

namespace ottra::game::view {

void CardLock::Describe(Schema<CardLock>& schema) {
    schema.Inherit<CardWithoutAnim>();
    schema.Required("cardLockPartPrefab", &CardLock::_cardLockPartPrefab);
}

void CardLock::CreateLocks(const std::vector<model::ILockPart>& parts) {
    const auto add = [this](std::optional<model::ILockPart> part, bool isTop, bool isBottom) {
        Ref<ICardLockPart> made = _cardLockPartPrefab->Create(GetTransform(), part, isTop, isBottom);
        made->SetSortingOrder(SortingOrder());
        _parts.push_back(made);
    };
    add(std::nullopt, true, false);
    for (const model::ILockPart& part : parts) {
        add(part, false, false);
    }
    add(std::nullopt, false, true);
    UpdatePositions(0);
}

bool CardLock::HasCondition(int index) const {
    // The 2 stands for the caps: three conditions make five parts, so indices 0 to 2 pass and 3
    // fails.
    return index >= 0 && index + 2 < Count(_parts);
}

void CardLock::RemovePart(int index, float time) {
    // The model names only the conditions that remain; anything else is ignored rather than trusted.
    if (!HasCondition(index)) {
        return;
    }
    const Ref<ICardLockPart> part = _parts[index + 1];
    // Leaves the list before its animation ends, so the column closes up while the plate is still
    // shrinking.
    _parts.erase(_parts.begin() + index + 1);
    if (part) {
        part->Destroy(time);
    }
    UpdatePositions(time);
}

void CardLock::InsertPart(const model::ILockPart& part, int index, float time) {
    // An index equal to the number of conditions is allowed and puts the plate just above the
    // bottom cap.
    if (index < 0 || index + 1 >= Count(_parts)) {
        return;
    }
    Ref<ICardLockPart> made = _cardLockPartPrefab->Create(GetTransform(), part, false, false);
    made->SetSortingOrder(SortingOrder());
    // The plate is not in the list yet, hence the + 1 in the count. It grows in its final slot
    // while the others make room.
    made->UpdatePosition(index + 1, Count(_parts) + 1, 0);
    made->PlayCreation(time);
    _parts.insert(_parts.begin() + index + 1, made);
    UpdatePositions(time);
}

Vec2 CardLock::GetPartPos(int index) const {
    // Index -1 gives the top cap, and the number of conditions gives the bottom one. Beyond these
    // the result is a default Vec2.
    if (index < -1 || index + 1 >= Count(_parts) || !_parts[index + 1]) {
        return {};
    }
    return _parts[index + 1]->Pos();
}

void CardLock::UpdatePositions(float time) {
    for (int i = 0; i < Count(_parts); ++i) {
        if (_parts[i]) {
            _parts[i]->UpdatePosition(i, Count(_parts), time);
        }
    }
}

void CardLock::SetSortingOrder(int sortingOrder) {
    CardWithoutAnim::SetSortingOrder(sortingOrder);
    // Upper plates lie over lower ones.
    for (int i = 0; i < Count(_parts); ++i) {
        if (_parts[i]) {
            _parts[i]->SetSortingOrder(sortingOrder - i);
        }
    }
}

Color CardLock::Col() const {
    // The top cap speaks for the column, as SetCol paints all parts alike.
    return !_parts.empty() && _parts.front() ? _parts.front()->Col() : Color::BLACK;
}

void CardLock::SetCol(Color color) {
    for (const Ref<ICardLockPart>& part : _parts) {
        if (part) {
            part->SetCol(color);
        }
    }
}

}  // namespace ottra::game::view
