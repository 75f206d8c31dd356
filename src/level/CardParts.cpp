/*
 * Reads and writes the settings of each card kind as small JSON objects, with enum values stored
 * as text codes through their converters. Card chooses which of these objects to use and under
 * which key, so none of them records the card kind itself. Deserialize assigns the fields without
 * calling Update, since the card announces the whole load once; the edits to a lock's parts do
 * call it.
 */
#include "level/CardParts.h"

#include <nlohmann/json.hpp>

#include "base/Assert.h"
#include "base/Numbers.h"
#include "level/JsonFields.h"

namespace ottra::level {

using namespace model;

namespace {

// The type code is written beside a single value whose key depends on it, for example "color" for
// a colour part. ReadLockPart uses the same pairs, so both must change together.
Json WriteLockPart(const ILockPart& part) {
    Json json = {{"type", LockTypeConvert::ToStr(part.LockType())}};
    if (const auto* color = part.To<LockPartColor>()) {
        json["color"] = ColorConvert::ToStr(color->Color());
    } else if (const auto* face = part.To<LockPartFace>()) {
        json["face"] = CardFaceConvert::ToStr(face->Face());
    } else {
        // Reached when the part is neither a colour nor a face, so the suit is taken without a
        // test. Another kind of part would need its own branch before this one.
        json["suit"] = SuitConvert::ToStr(part.To<LockPartSuit>()->Suit());
    }
    return json;
}

ILockPart ReadLockPart(const JsonFields& fields) {
    switch (const eLockType type = LockTypeConvert::ToEnum(fields.Text("type"))) {
        case eLockType::COLOR: return LockPartColor(ColorConvert::ToEnum(fields.Text("color")));
        case eLockType::FACE: return LockPartFace(CardFaceConvert::ToEnum(fields.Text("face")));
        case eLockType::SUIT: return LockPartSuit(SuitConvert::ToEnum(fields.Text("suit")));
        // An unknown type is reported and yields a default part, so the lock keeps its number of
        // parts. An unknown attachment on a card is dropped instead.
        default: Assert::Check(false, "Not found case label {0}", type); return {};
    }
}

}  // namespace

Json CardNormal::Serialize() const {
    return {{"is_back", _isBack}, {"face", CardFaceConvert::ToStr(_face)}, {"suit", SuitConvert::ToStr(_suit)}};
}

void CardNormal::Deserialize(const Json& json) {
    const JsonFields fields(json);
    _isBack = fields.Bool("is_back");
    _face = CardFaceConvert::ToEnum(fields.Text("face"));
    _suit = SuitConvert::ToEnum(fields.Text("suit"));
}

Json CardToTalon::Serialize() const {
    // The inner braces form a key and value pair, which the JSON library turns into an object with
    // one field.
    return {{"cards_count", _cardsCount}};
}

void CardToTalon::Deserialize(const Json& json) {
    _cardsCount = JsonFields(json).Int("cards_count");
}

Json CardDoubleNominal::Serialize() const {
    return {{"is_back", _isBack}, {"nominal", DoubleCardConvert::ToStr(_nominal)}};
}

void CardDoubleNominal::Deserialize(const Json& json) {
    const JsonFields fields(json);
    _isBack = fields.Bool("is_back");
    _nominal = DoubleCardConvert::ToEnum(fields.Text("nominal"));
}

Json CardChangeNominal::Serialize() const {
    // Holds the same three fields as a normal card, plus the direction flag.
    return {{"is_back", _isBack},
            {"face", CardFaceConvert::ToStr(_face)},
            {"suit", SuitConvert::ToStr(_suit)},
            {"is_up", _isUp}};
}

void CardChangeNominal::Deserialize(const Json& json) {
    const JsonFields fields(json);
    _isBack = fields.Bool("is_back");
    _face = CardFaceConvert::ToEnum(fields.Text("face"));
    _suit = SuitConvert::ToEnum(fields.Text("suit"));
    _isUp = fields.Bool("is_up");
}

Json CardCat::Serialize() const {
    return {{"cat_id", _catId}, {"needed_clews_count", _neededClewsCount}};
}

void CardCat::Deserialize(const Json& json) {
    const JsonFields fields(json);
    _catId = fields.Int("cat_id");
    _neededClewsCount = fields.Int("needed_clews_count");
}

void CardLock::AddPart() {
    // Appends a default part, which the caller can then replace through UpdatePart with the last
    // index.
    _parts.emplace_back();
    Update();
}

void CardLock::UpdatePart(int index, ILockPart part) {
    // The bounds check of at() throws std::out_of_range before anything is changed or announced.
    _parts.at(index) = part;
    Update();
}

void CardLock::RemovePart(int index) {
    // A bad index is reported and leaves the list as it was, with no update raised.
    if (Assert::Check(index >= 0 && index < Count(_parts), "CardLock.RemovePart: no part {}", index)) {
        _parts.erase(_parts.begin() + index);
        Update();
    }
}

Json CardLock::Serialize() const {
    // Started as an explicit array, so that a lock without parts writes [] and not null. The
    // reader asks for "parts" in every lock, unlike a card's optional attachments.
    Json parts = Json::array();
    for (const ILockPart& part : _parts) {
        parts.push_back(WriteLockPart(part));
    }
    return {{"area_width", _areaWidth},
            {"area_height", _areaHeight},
            {"area_x_offset", _areaXOffset},
            {"area_y_offset", _areaYOffset},
            {"parts", std::move(parts)}};
}

void CardLock::Deserialize(const Json& json) {
    const JsonFields fields(json);
    _areaWidth = fields.Int("area_width");
    _areaHeight = fields.Int("area_height");
    _areaXOffset = fields.Int("area_x_offset");
    _areaYOffset = fields.Int("area_y_offset");
    // The same object may be loaded more than once, and the loop below only appends, so old parts
    // have to go first.
    _parts.clear();
    for (const Json& part : fields.Array("parts")) {
        _parts.push_back(ReadLockPart(JsonFields(part)));
    }
}

Json CardGolden::Serialize() const {
    // No suit is written for this kind, only the face and which side is up.
    return {{"is_back", _isBack}, {"face", CardFaceConvert::ToStr(_face)}};
}

void CardGolden::Deserialize(const Json& json) {
    const JsonFields fields(json);
    _isBack = fields.Bool("is_back");
    _face = CardFaceConvert::ToEnum(fields.Text("face"));
}

Json CardQuest::Serialize() const {
    return {{"item", QuestItemConvert::ToStr(_item)}};
}

void CardQuest::Deserialize(const Json& json) {
    _item = QuestItemConvert::ToEnum(JsonFields(json).Text("item"));
}

Json CardDoveOrLetter::Serialize() const {
    // The back flag is the only setting, so the JSON tells the kinds apart by the card's type and
    // key alone.
    return {{"is_back", _isBack}};
}

void CardDoveOrLetter::Deserialize(const Json& json) {
    _isBack = JsonFields(json).Bool("is_back");
}

Json CardWithoutSettings::Serialize() const {
    // An empty object and not null, so the card still writes the kind's key, with {} as its value.
    return Json::object();
}

}  // namespace ottra::level
