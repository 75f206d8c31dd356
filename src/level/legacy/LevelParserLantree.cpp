/*
 * Turns the text of an old level into cards in table units. Load fetches the text and hands it to
 * ParseLevel, which splits it into lines; ParseCard splits a line into fields, lets ParseNumbers
 * check and convert them, and then fills the card. A failure at any step comes back as an empty
 * optional and ends the parse, so no partly read level gets out.
 */
#include "level/legacy/LevelParserLantree.h"

#include <cstddef>
#include <vector>

#include "base/Assert.h"
#include "base/Numbers.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace ottra::level::legacy {

namespace {

constexpr float FIELD_WIDTH = 1024;
constexpr float FIELD_HEIGHT = 768;
constexpr int ZOOM_COEF = 2;  ///< Table units to one old unit.
constexpr int CARD_WIDTH = 82;
constexpr int CARD_HEIGHT = 124;
constexpr int ITEM_WIDTH = 186;
constexpr int ITEM_HEIGHT = 186;

// The order is that of the fields in a line. ITEM_ID (6) and CODE (7) also serve as field counts
// in the checks below, so a new field must not shift them unnoticed.
enum eField : std::size_t { X, Y, OPEN, ROTATION, BUTTERFLY, CROWNS, ITEM_ID, CODE };

int NormalizeAngle_180_Minus180(int angle) {
    // The remainder keeps the sign of the angle, so both ends need folding: 270 becomes -90, -270
    // becomes 90, and 180 and -180 stay as they are.
    const int rest = angle % 360;
    if (rest > 180) {
        return rest - 360;
    }
    return rest < -180 ? rest + 360 : rest;
}

model::eQuestItem IdToQuestItem(int id) {
    // Ids in the text start at 1 and the enum values at 0. The id comes unchecked from the text,
    // so the subtraction wraps rather than overflows on the smallest int.
    return static_cast<model::eQuestItem>(WrappingSubtract(id, 1));
}

/// The fields before the code. Nothing if one is missing or no number, or if an item id lacks its code.
std::optional<std::vector<int>> ParseNumbers(const std::vector<std::string>& fields) {
    // Six fields make a plain card and eight a card with a code; seven would be an item id without
    // its code. Fields after the eighth are ignored.
    if (fields.size() < ITEM_ID || fields.size() == CODE) {
        return std::nullopt;
    }
    std::vector<int> numbers;
    for (std::size_t index = 0; index < fields.size() && index < CODE; ++index) {
        const auto number = Parse<int>(fields[index]);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

/// False for an unknown code.
bool Attach(Card& card, std::string_view code, int itemId) {
    if (code == "sp1") {
        card.SetKey();
    } else if (code == "sp2") {
        card.SetLock();
    } else if (code == "sp4") {
        card.SetItem(IdToQuestItem(itemId));
        // Replaces the card size set earlier in ParseCard: 186 old units become 372 table units
        // each way.
        card.SetWidthAndHeight(ITEM_WIDTH * ZOOM_COEF, ITEM_HEIGHT * ZOOM_COEF);
    } else {
        return false;
    }
    return true;
}

std::optional<Card> ParseCard(std::string_view line) {
    const auto fields = Split(line, ",");
    const auto parsed = ParseNumbers(fields);
    if (!Assert::Check(parsed.has_value(), "Incorrect parse level line: {}", line)) {
        return std::nullopt;
    }
    const std::vector<int>& numbers = *parsed;

    Card card;
    // Moves the origin from the top left corner to the middle of the field and turns y upwards:
    // the old point (0, 0) becomes (-1024, 768), and (512, 384) becomes (0, 0).
    card.X = (static_cast<float>(numbers[X]) - FIELD_WIDTH / 2) * ZOOM_COEF;
    card.Y = (FIELD_HEIGHT / 2 - static_cast<float>(numbers[Y])) * ZOOM_COEF;
    card.SetWidthAndHeight(CARD_WIDTH * ZOOM_COEF, CARD_HEIGHT * ZOOM_COEF);
    // The sign flips because Angle runs counter-clockwise: 270 in the text is folded to -90 and
    // stored as 90.
    card.Angle = static_cast<float>(-NormalizeAngle_180_Minus180(numbers[ROTATION]));
    card.IsOpen = numbers[OPEN] == 1;
    if (numbers[BUTTERFLY] == 1) {
        card.SetButterfly();
    }
    if (numbers[CROWNS] >= 1) {
        card.SetCrown(numbers[CROWNS]);
    }
    // With more than seven fields ParseNumbers has filled the item id too, so the index is valid.
    // The id must be a number even for sp1 and sp2, which do not use it.
    if (fields.size() > CODE && !Attach(card, fields[CODE], numbers[ITEM_ID])) {
        return std::nullopt;
    }
    return card;
}

}  // namespace

void LevelParserLantree::Load(const std::string& levelName,
                              const std::function<void(std::optional<LevelDataImpl>)>& callback) const {
    const auto text = _texts("LantreeLevels/" + levelName);
    callback(Assert::Check(text.has_value(), "Incorrect load level") ? ParseLevel(*text) : std::nullopt);
}

std::optional<LevelDataImpl> LevelParserLantree::ParseLevel(std::string_view text) {
    auto lines = Split(ReplaceAll(text, "\r\n", "\n"), "\r\n");
    // Only one empty line at the end is forgiven. An empty line elsewhere has too few fields and
    // fails the level.
    if (lines.back().empty()) {
        lines.pop_back();
    }
    LevelDataImpl level;
    for (const std::string& line : lines) {
        const auto card = ParseCard(line);
        if (!card) {
            return std::nullopt;
        }
        level.Push(*card);
    }
    return level;
}

}  // namespace ottra::level::legacy
