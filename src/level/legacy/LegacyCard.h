/*
 * Holds a level of the old format as plain data: an ordered list of cards, each with its place,
 * size, angle and side, plus optional marks that the parser sets one by one.
 */
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "model/special/Vocabulary.h"

namespace ottra::level::legacy {

/// A card of the old text format, already in table units.
struct Card {
    // The first three marks carry no data: that the optional holds a value is the whole message.
    struct CardKey {};
    struct CardLock {};
    struct CardButterfly {};
    struct CardItem {
        model::eQuestItem QuestItem;
    };
    struct CardCrown {
        int Count;
    };

    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
    float Angle = 0;      ///< Degrees, counter-clockwise, -180 to 180.
    bool IsOpen = false;  ///< Lies face up.

    std::optional<CardKey> Key;
    std::optional<CardLock> Lock;
    std::optional<CardButterfly> Butterfly;
    std::optional<CardItem> Item;
    std::optional<CardCrown> Crown;

    // Tells only that the card bears no mark; it may still lie face up or be turned by an angle.
    bool IsNormal() const { return !Key && !Lock && !Butterfly && !Item && !Crown; }

    void SetKey() { Key.emplace(); }
    void SetLock() { Lock.emplace(); }
    void SetButterfly() { Butterfly.emplace(); }
    void SetItem(model::eQuestItem item) { Item = CardItem{item}; }
    // Stores the count as given, so zero would still make a crown card; the Lantree parser calls
    // it only from 1 up.
    void SetCrown(int count) { Crown = CardCrown{count}; }
    void SetWidthAndHeight(int width, int height) {
        Width = static_cast<float>(width);
        Height = static_cast<float>(height);
    }
};

class LevelDataImpl {
public:
    /// In the order of the lines.
    const std::vector<Card>& Cards() const { return _cards; }
    void Push(Card card) { _cards.push_back(std::move(card)); }

private:
    std::vector<Card> _cards;
};

using ILevelData = const LevelDataImpl;

}  // namespace ottra::level::legacy
