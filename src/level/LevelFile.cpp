// The JSON form of a Level. docs/levels.md describes it for authors.

#include <fmt/core.h>

#include <exception>
#include <nlohmann/json.hpp>

#include "base/Assert.h"
#include "level/JsonFields.h"
#include "level/Level.h"

namespace ottra::level {

namespace {

eLevelMode ReadMode(const JsonFields& fields) {
    // Older files have only this flag, and it wins where a file has both.
    if (fields.Has("is_scroll_table")) {
        // The flag wins even when false: with false and a level_mode of VIRTUAL_TABLE the level is
        // NORMAL.
        return fields.Bool("is_scroll_table") ? eLevelMode::SCROLLING_TO_RIGHT : eLevelMode::NORMAL;
    }
    // Asking Has first lets a file with neither key default to NORMAL without a report of a
    // missing value.
    return fields.Has("level_mode") ? LevelModeConvert::ToEnum(fields.Text("level_mode")) : eLevelMode::NORMAL;
}

std::map<int, sTalonCard> ReadTalonCards(const Json& entries) {
    std::map<int, sTalonCard> cards;
    for (const Json& entry : entries) {
        const auto [card, index] = TalonCardSerializer::Deserialize(entry);
        // emplace keeps the first entry and returns false for a repeated index.
        if (!cards.emplace(index, card).second) {
            throw BadLevel(fmt::format("\"talon_cards\" has the index {} twice", index));
        }
    }
    return cards;
}

}  // namespace

Json Level::Serialize() const {
    // "cards" is written even when empty, because Deserialize throws without that array. The level
    // number is not stored; the reader passes it in.
    Json json = {{"level_mode", LevelModeConvert::ToStr(_levelMode)},
                 {"talon_cards_count", _talonCardsCount},
                 {"cards", Json::array()}};
    for (const CardPtr& card : _cards) {
        json["cards"].push_back(card->Serialize());
    }
    for (const auto& [index, card] : _talonCards) {
        if (card.IsUnique()) {
            // The first push_back creates the array, so a level without fixed talon cards has no
            // such key.
            json["talon_cards"].push_back(TalonCardSerializer::Serialize(index, card));
        }
    }
    if (_levelChains) {
        json["level_chains"] = _levelChains->Serialize();
    }
    return json;
}

void Level::Deserialize(int levelNumber, const Json& json) {
    const JsonFields fields(json);
    _isDeserializeInProcess = true;
    // Also empties _talonCards, so a file without that key does not keep the entries of the level
    // before.
    RemoveAllCards();
    _levelNumber = levelNumber;
    _levelMode = ReadMode(fields);
    _talonCardsCount = fields.Int("talon_cards_count");
    if (fields.Has("talon_cards")) {
        _talonCards = ReadTalonCards(fields.Array("talon_cards"));
    }
    _levelChains =
        fields.Has("level_chains") ? std::make_shared<model::LevelChains>(fields.Object("level_chains")) : nullptr;
    // Listeners hear of the new settings before the cards arrive one by one through OnAddCard.
    Update();
    ReadCards(fields.Array("cards"));
    UpdateTables();
    _isDeserializeInProcess = false;
}

void Level::ReadCards(const Json& cards) {
    for (const Json& element : cards) {
        const auto card = std::make_shared<Card>();
        Watch(*card);
        // The card is filled before Append, so listeners to OnAddCard get it with its settings
        // read.
        card->Deserialize(element);
        Append(card);
    }
}

std::shared_ptr<Level> ParseLevel(int levelNumber, std::string_view text) {
    const auto json = ParseJson(text);
    if (!Assert::Check(json.has_value(), "Level {}: the file is not JSON", levelNumber)) {
        return nullptr;
    }
    // Catches std::exception, not just BadLevel, so errors from the JSON library also end as a
    // report and null. The partly read level is discarded.
    try {
        auto level = std::make_shared<Level>();
        level->Deserialize(levelNumber, *json);
        return level;
    } catch (const std::exception& error) {
        Assert::Check(false, "Level {}: {}", levelNumber, error.what());
        return nullptr;
    }
}

}  // namespace ottra::level
