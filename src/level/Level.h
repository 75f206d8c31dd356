#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/Json.h"
#include "base/Lifetime.h"
#include "level/Card.h"
#include "level/LevelMode.h"
#include "level/Table.h"
#include "level/TalonCard.h"
#include "model/special/LevelChains.h"

namespace ottra::level {

/// A level as its file describes it: the mode, the talon, and the cards on the table. The game only reads it.
///
/// Any edit drops the level's chain plans, which were made for the level as it was.
class Level final : public Lifetime {
public:
    using CardPtr = std::shared_ptr<Card>;

    Level() = default;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    int LevelNumber() const { return _levelNumber; }
    /// An unrecognised mode is reported and plays as NORMAL.
    ILevelMode Mode() const;
    eLevelMode LevelMode() const { return _levelMode; }
    /// Includes the card that is laid open at the start.
    int TalonCardsCount() const { return _talonCardsCount; }
    /// Index 0 is drawn first. Any index is good; most give a card of which nothing is fixed.
    sTalonCard GetTalonCard(int index) const;
    /// Bottom layer first.
    const std::vector<CardPtr>& Cards() const { return _cards; }
    /// As many as the mode and the cards call for; at least one.
    const std::vector<Table>& Tables() const { return _tables; }
    /// Null for most levels.
    const std::shared_ptr<model::ILevelChains>& LevelChains() const { return _levelChains; }

    void SetLevelMode(eLevelMode mode);
    /// Forgets the fixed talon cards that no longer fit.
    void SetTalonCardsCount(int count);
    void SetTalonCard(int index, sTalonCard card);
    void SetLevelChains(std::shared_ptr<model::ILevelChains> chains);

    // New cards go on top.
    CardPtr AddCard();
    CardPtr DuplicateCard(const Card& source);
    void RemoveCard(const Card& card);
    void CardLayerInc(const Card& card);
    void CardLayerDec(const Card& card);
    /// Also forgets the fixed talon cards.
    void ClearCards();
    void ResetToDefault(int levelNumber);

    /// The level's own settings changed.
    const Event<>& OnUpdate() const { return _onUpdate; }
    /// The settings or one of the cards changed.
    const Event<>& OnModify() const { return _onModify; }
    const Event<const CardPtr&>& OnAddCard() const { return _onAddCard; }
    const Event<const CardPtr&>& OnRemoveCard() const { return _onRemoveCard; }
    const Event<>& OnLevelChainsChange() const { return _onLevelChainsChange; }

    Json Serialize() const;
    /// Unknown codes and missing values are only reported. A wrong structure throws and leaves the level partly read.
    void Deserialize(int levelNumber, const Json& json);

private:
    static constexpr int DEFAULT_TALON_CARDS_COUNT = 10;

    void ReadCards(const Json& cards);
    void Watch(const Card& card);
    void Append(const CardPtr& card);
    CardPtr AddOnTop(const CardPtr& card);
    void RemoveAllCards();
    /// -1 for a card that is not in the level.
    int IndexOf(const Card& card) const;
    void SwapLayers(int index, int otherIndex);

    void UpdateTables();
    void SetTablesCount(int count);
    void OnUpdatePosition(Card& card, float lastPosX, float lastPosY);

    void ResetLevelChain();
    void Update();
    void Modify();

    int _levelNumber = 0;
    eLevelMode _levelMode = eLevelMode::NORMAL;
    int _talonCardsCount = DEFAULT_TALON_CARDS_COUNT;
    std::vector<CardPtr> _cards;
    std::vector<Table> _tables{Table(0)};
    std::map<int, sTalonCard> _talonCards;
    std::shared_ptr<model::ILevelChains> _levelChains;
    bool _isDeserializeInProcess = false;

    Event<> _onUpdate;
    Event<> _onModify;
    Event<const CardPtr&> _onAddCard;
    Event<const CardPtr&> _onRemoveCard;
    Event<> _onLevelChainsChange;
};

using ILevel = const Level;
using ILevelEditor = Level;

/// Reads the text of a level file. A malformed one is reported and gives null.
std::shared_ptr<Level> ParseLevel(int levelNumber, std::string_view text);

}  // namespace ottra::level
