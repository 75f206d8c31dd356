/*
 * Writes one talon card and its index as a flat JSON object, with suit and face as text, and reads
 * the same three fields back.
 */
#include "level/TalonCard.h"

#include <nlohmann/json.hpp>

#include "level/JsonFields.h"

namespace ottra::level {

using model::CardFaceConvert;
using model::SuitConvert;

Json TalonCardSerializer::Serialize(int index, sTalonCard card) {
    return {{"index", index}, {"suit", SuitConvert::ToStr(card.Suit)}, {"face", CardFaceConvert::ToStr(card.Face)}};
}

std::pair<sTalonCard, int> TalonCardSerializer::Deserialize(const Json& json) {
    const JsonFields fields(json);
    const int index = fields.Int("index");
    // The card comes first in the pair, though Serialize takes the index first.
    return {{SuitConvert::ToEnum(fields.Text("suit")), CardFaceConvert::ToEnum(fields.Text("face"))}, index};
}

}  // namespace ottra::level
