/*
 * Keeps an editable level consistent while its settings and cards change. Edits first drop the
 * chain plans through ResetLevelChain, then change the data and raise events. A card's place in
 * _cards is also its layer number, so code that adds, removes or swaps cards must renumber them.
 * Tables are not edited directly: UpdateTables derives them from the mode and the outermost cards.
 * Cards report their own changes back through the subscriptions made in Watch.
 */
#include "level/Level.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "base/Assert.h"
#include "base/Numbers.h"
#include "level/DimensionsDefine.h"

namespace ottra::level {

ILevelMode Level::Mode() const {
    switch (_levelMode) {
        case eLevelMode::NORMAL:
        case eLevelMode::SCROLLING_TO_RIGHT: return ILevelMode(_levelMode);
        case eLevelMode::VIRTUAL_TABLE: {
            ILevelMode::Coordinates coordinates;
            for (const Table& table : _tables) {
                coordinates.emplace_back(TruncateToInt(table.Rect().X()), TruncateToInt(table.Rect().Y()));
            }
            return ILevelMode(_levelMode, std::move(coordinates));
        }
        default: Assert::Check(false, "Not found case label {0}", _levelMode); return ILevelMode(eLevelMode::NORMAL);
    }
}

sTalonCard Level::GetTalonCard(int index) const {
    const auto found = _talonCards.find(index);
    return found != _talonCards.end() ? found->second : sTalonCard{};
}

void Level::SetLevelMode(eLevelMode mode) {
    if (mode != _levelMode) {
        ResetLevelChain();
        _levelMode = mode;
        UpdateTables();
    }
}

void Level::SetTalonCardsCount(int count) {
    ResetLevelChain();
    _talonCardsCount = count;
    // Indices start at 0, so with a count of 3 the entries 0 to 2 stay and those from 3 up go.
    _talonCards.erase(_talonCards.lower_bound(count), _talonCards.end());
    Update();
}

void Level::SetTalonCard(int index, sTalonCard card) {
    ResetLevelChain();
    if (card != GetTalonCard(index)) {
        _talonCards[index] = card;
        Update();
    }
}

void Level::SetLevelChains(std::shared_ptr<model::ILevelChains> chains) {
    _levelChains = std::move(chains);
    _onLevelChainsChange.Raise();
}

Level::CardPtr Level::AddCard() {
    ResetLevelChain();
    return AddOnTop(std::make_shared<Card>());
}

Level::CardPtr Level::DuplicateCard(const Card& source) {
    ResetLevelChain();
    const auto copy = std::make_shared<Card>();
    // Copies by way of the JSON form, so a card setting that Serialize leaves out does not reach
    // the copy.
    copy->Deserialize(source.Serialize());
    return AddOnTop(copy);
}

void Level::RemoveCard(const Card& card) {
    ResetLevelChain();
    const int index = IndexOf(card);
    if (index < 0) {
        return;
    }
    // Holds the card past the erase, since the list may have been its last owner and the listeners
    // still get it.
    const CardPtr removed = _cards[index];
    _cards.erase(_cards.begin() + index);
    // Closes the gap: when layer 1 of 0 to 3 goes, the old layers 2 and 3 become 1 and 2.
    for (int later = index; later < Count(_cards); ++later) {
        _cards[later]->SetOrderInLayer(later);
    }
    _onRemoveCard.Raise(removed);
    UpdateTables();
}

void Level::CardLayerInc(const Card& card) {
    ResetLevelChain();
    if (const int index = IndexOf(card); index >= 0 && index + 1 < Count(_cards)) {
        SwapLayers(index, index + 1);
    }
}

void Level::CardLayerDec(const Card& card) {
    ResetLevelChain();
    if (const int index = IndexOf(card); index > 0) {
        SwapLayers(index, index - 1);
    }
}

void Level::ClearCards() {
    ResetLevelChain();
    RemoveAllCards();
}

void Level::ResetToDefault(int levelNumber) {
    ResetLevelChain();
    _levelNumber = levelNumber;
    RemoveAllCards();
    _levelMode = eLevelMode::NORMAL;
    _talonCardsCount = DEFAULT_TALON_CARDS_COUNT;
    Update();
}

void Level::Watch(const Card& card) {
    card.OnModify().Subscribe(this, &Level::Modify);
    card.OnUpdatePosition().Subscribe(this, &Level::OnUpdatePosition);
}

void Level::Append(const CardPtr& card) {
    card->SetOrderInLayer(Count(_cards));
    _cards.push_back(card);
    _onAddCard.Raise(card);
}

Level::CardPtr Level::AddOnTop(const CardPtr& card) {
    Watch(*card);
    Append(card);
    // Must follow Append, because the tables are measured from _cards.
    UpdateTables();
    return card;
}

void Level::RemoveAllCards() {
    // Walks a copy, so a listener that changes _cards cannot break the loop. The cards are still
    // in the level while listeners are told.
    for (const CardPtr& card : std::vector(_cards)) {
        _onRemoveCard.Raise(card);
    }
    _cards.clear();
    _talonCards.clear();
}

int Level::IndexOf(const Card& card) const {
    const auto found = std::ranges::find(_cards, &card, &CardPtr::get);
    return found != _cards.end() ? static_cast<int>(found - _cards.begin()) : -1;
}

void Level::SwapLayers(int index, int otherIndex) {
    std::swap(_cards[index], _cards[otherIndex]);
    _cards[index]->SetOrderInLayer(index);
    _cards[otherIndex]->SetOrderInLayer(otherIndex);
}

void Level::UpdateTables() {
    // Without cards there is nothing to measure, and what the mode lets grow stays as it was.
    if (_levelMode != eLevelMode::VIRTUAL_TABLE) {
        SetTablesCount(1);
    } else if (!_cards.empty()) {
        // Taking the maximum needs at least one card, hence the check above. The clamp keeps the
        // index within 0 to 9: a highest card at index 2 gives 3 tables, one at 14 gives 10, one
        // at -1 gives 1.
        const int top = Table::CalcIndex(std::ranges::max(_cards, {}, &Card::PosY)->PosY());
        SetTablesCount(std::clamp(top, 0, DimensionsDefine::MAX_TABLES_COUNT - 1) + 1);
    }

    if (_levelMode != eLevelMode::SCROLLING_TO_RIGHT) {
        for (Table& table : _tables) {
            table.SetSafeAreaRepeats(1);
        }
    } else if (!_cards.empty()) {
        const int last = Table::CalcIndexSafeAreaRepeatIndex(std::ranges::max(_cards, {}, &Card::PosX)->PosX());
        // There is exactly one table in this mode, because the count was set to 1 above.
        _tables.front().SetSafeAreaRepeats(std::min(last, DimensionsDefine::MAX_SAFE_AREAS_COUNT) + 1);
    }
}

void Level::SetTablesCount(int count) {
    while (Count(_tables) < count) {
        _tables.emplace_back(Count(_tables));
    }
    _tables.erase(_tables.begin() + count, _tables.end());
}

void Level::OnUpdatePosition(Card& card, float lastPosX, float lastPosY) {
    // Only a move into another safe area or table can change the counts, so smaller moves skip the
    // measuring.
    const bool leftSafeArea =
        _levelMode == eLevelMode::SCROLLING_TO_RIGHT &&
        Table::CalcIndexSafeAreaRepeatIndex(lastPosX) != Table::CalcIndexSafeAreaRepeatIndex(card.PosX());
    const bool leftTable =
        _levelMode == eLevelMode::VIRTUAL_TABLE && Table::CalcIndex(lastPosY) != Table::CalcIndex(card.PosY());
    if (leftSafeArea || leftTable) {
        UpdateTables();
    }
}

void Level::ResetLevelChain() {
    // While a file is read, the plans are set before the cards. Card changes in that time arrive
    // through Modify and would otherwise drop the plans just loaded.
    if (!_isDeserializeInProcess) {
        SetLevelChains(nullptr);
    }
}

void Level::Update() {
    _onUpdate.Raise();
    _onModify.Raise();
}

void Level::Modify() {
    ResetLevelChain();
    _onModify.Raise();
}

}  // namespace ottra::level
