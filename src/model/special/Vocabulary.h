#pragma once

#include "base/EnumNames.h"
#include "model/special/CodeConvert.h"

/// The words in which the whole game talks about cards. Saves store the members by value and level files by code, so
/// neither may change. `_END` follows the real members, and is what an unrecognised code reads as.
namespace ottra::model {

enum class eCard {
    NORMAL,
    WILD,            ///< Anything can be played on it.
    CARDS_TO_TALON,  ///< Adds cards to the talon once it is uncovered.
    WIND_MILL,       ///< Lies in the talon; drawing it blows the free cards away.
    DOUBLE_NOMINAL,  ///< Counts as either of two faces.
    CHANGE_NOMINAL,  ///< Its face steps up or down with every move.
    CAT,             ///< Stays until it has its clews.
    LOCK,            ///< Opened part by part by the cards played.
    LOCKED_AREA,     ///< The cover that a lock keeps over its cards.
    LADDER,          ///< Keeps the view on its table until it is uncovered.
    GOLDEN,          ///< Goes to a reserve, to be played at any time.
    QUEST_ITEM,      ///< A collectible.
    DOVE,            ///< Leaves together with a letter.
    LETTER,
    _END,
};
constexpr auto EnumNames(eCard) {
    return NamesInOrder<eCard>("NORMAL", "WILD", "CARDS_TO_TALON", "WIND_MILL", "DOUBLE_NOMINAL", "CHANGE_NOMINAL",
                               "CAT", "LOCK", "LOCKED_AREA", "LADDER", "GOLDEN", "QUEST_ITEM", "DOVE", "LETTER",
                               "_END");
}

/// UNKNOWN is a face that has not been dealt yet.
enum class eCardFace { _A, _2, _3, _4, _5, _6, _7, _8, _9, _10, _J, _Q, _K, _END, UNKNOWN };
constexpr auto EnumNames(eCardFace) {
    return NamesInOrder<eCardFace>("_A", "_2", "_3", "_4", "_5", "_6", "_7", "_8", "_9", "_10", "_J", "_Q", "_K",
                                   "_END", "UNKNOWN");
}

enum class eSuit { HEART, DIAMOND, CLOVER, PIKE, _END, UNKNOWN };
constexpr auto EnumNames(eSuit) {
    return NamesInOrder<eSuit>("HEART", "DIAMOND", "CLOVER", "PIKE", "_END", "UNKNOWN");
}

enum class eColor { RED, BLACK, _END };
constexpr auto EnumNames(eColor) {
    return NamesInOrder<eColor>("RED", "BLACK", "_END");
}

enum class eCardPlace { FIELD, TALON, TALON_USED, GOLD_CARDS_CONTAINER, TAKED_QUEST_ITEMS };
constexpr auto EnumNames(eCardPlace) {
    return NamesInOrder<eCardPlace>("FIELD", "TALON", "TALON_USED", "GOLD_CARDS_CONTAINER", "TAKED_QUEST_ITEMS");
}

/// What can be attached to a card.
enum class eBloodsucker { BOMB, CAT_CLEW, LEAVES, _END };
constexpr auto EnumNames(eBloodsucker) {
    return NamesInOrder<eBloodsucker>("BOMB", "CAT_CLEW", "LEAVES", "_END");
}

enum class eBoost { CUT, WIND_MILL, WILD_CARDS };
constexpr auto EnumNames(eBoost) {
    return NamesInOrder<eBoost>("CUT", "WIND_MILL", "WILD_CARDS");
}

// clang-format off
enum class eQuestItem {
    ITEM_1, ITEM_2, ITEM_3, ITEM_4, ITEM_5, ITEM_6, ITEM_7, ITEM_8, ITEM_9, ITEM_10,
    ITEM_11, ITEM_12, ITEM_13, ITEM_14, ITEM_15, ITEM_16, ITEM_17, ITEM_18, ITEM_19, ITEM_20,
    ITEM_21, ITEM_22, ITEM_23, ITEM_24, ITEM_25, ITEM_26, ITEM_27, ITEM_28, ITEM_29, ITEM_30,
    _END,
};
// clang-format on
constexpr auto EnumNames(eQuestItem) {
    return NamesInOrder<eQuestItem>(
        "ITEM_1", "ITEM_2", "ITEM_3", "ITEM_4", "ITEM_5", "ITEM_6", "ITEM_7", "ITEM_8", "ITEM_9", "ITEM_10", "ITEM_11",
        "ITEM_12", "ITEM_13", "ITEM_14", "ITEM_15", "ITEM_16", "ITEM_17", "ITEM_18", "ITEM_19", "ITEM_20", "ITEM_21",
        "ITEM_22", "ITEM_23", "ITEM_24", "ITEM_25", "ITEM_26", "ITEM_27", "ITEM_28", "ITEM_29", "ITEM_30", "_END");
}

/// What a played card must have in common with a part of a lock.
enum class eLockType { COLOR, FACE, SUIT, _END };
constexpr auto EnumNames(eLockType) {
    return NamesInOrder<eLockType>("COLOR", "FACE", "SUIT", "_END");
}

/// Why a card left the game for good.
enum class eCardDestroy { NONE, BOOST_CUT };
constexpr auto EnumNames(eCardDestroy) {
    return NamesInOrder<eCardDestroy>("NONE", "BOOST_CUT");
}

constexpr int FACES_COUNT = static_cast<int>(eCardFace::_END);
constexpr int SUITS_COUNT = static_cast<int>(eSuit::_END);

template <>
std::string_view CodeConvert<eCardFace>::CodeOf(const EnumEntry<eCardFace>& member);
template <>
std::string_view CodeConvert<eQuestItem>::CodeOf(const EnumEntry<eQuestItem>& member);

using BloodsuckerConvert = CodeConvert<eBloodsucker>;
using CardConvert = CodeConvert<eCard>;
using CardFaceConvert = CodeConvert<eCardFace>;  ///< "A", "2" to "10", "J", "Q", "K", and "U" for UNKNOWN.
using ColorConvert = CodeConvert<eColor>;
using LockTypeConvert = CodeConvert<eLockType>;
using QuestItemConvert = CodeConvert<eQuestItem>;  ///< The first two items have names of their own.
using SuitConvert = CodeConvert<eSuit>;

}  // namespace ottra::model
