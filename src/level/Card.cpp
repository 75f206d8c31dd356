/*
 * Holds the editable state of a level card and announces its changes. Setters store the new value
 * first and raise events afterwards, so listeners read the new state. Reading and writing JSON
 * handle the common fields here and pass the rest to the settings object of the current kind,
 * which CurrentPart pairs with its JSON key.
 */
#include "level/Card.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "base/Assert.h"
#include "base/Numbers.h"
#include "level/DimensionsDefine.h"
#include "level/JsonFields.h"

namespace ottra::level {

using model::CardConvert;
using model::eCard;

namespace {

std::pair<float, float> SizeOf(eCard type) {
    switch (type) {
        case eCard::DOUBLE_NOMINAL:
            return {DimensionsDefine::NORMAL_CARD_DOUBLE_SIZE_X, DimensionsDefine::NORMAL_CARD_DOUBLE_SIZE_Y};
        case eCard::QUEST_ITEM:
            return {DimensionsDefine::QUEST_ITEM_CARD_SIZE_X, DimensionsDefine::QUEST_ITEM_CARD_SIZE_Y};
        default: return {DimensionsDefine::NORMAL_CARD_SIZE_X, DimensionsDefine::NORMAL_CARD_SIZE_Y};
    }
}

}  // namespace

void Card::SetOrderInLayer(int order) {
    _orderInLayer = order;
    Update();
}

void Card::SetPosX(float x) {
    // The old x is kept for the event: moving from x 3 to 5 raises OnUpdate and OnModify first,
    // then OnUpdatePosition with 3 and the unchanged y.
    const float lastX = std::exchange(_posX, x);
    Update();
    _onUpdatePosition.Raise(*this, lastX, _posY);
}

void Card::SetPosY(float y) {
    const float lastY = std::exchange(_posY, y);
    Update();
    _onUpdatePosition.Raise(*this, _posX, lastY);
}

void Card::SetRot(float rot) {
    _rot = rot;
    Update();
}

void Card::SetType(eCard type) {
    _type = type;
    Update();
}

float Card::SizeX() const {
    return SizeOf(_type).first;
}

float Card::SizeY() const {
    return SizeOf(_type).second;
}

void Card::AddBloodsucker(IBloodsucker bloodsucker) {
    _bloodsuckers.push_back(bloodsucker);
    Update();
}

void Card::UpdateBloodsucker(int index, IBloodsucker bloodsucker) {
    // An index out of range, negative ones included, throws std::out_of_range here, whereas
    // RemoveBloodsucker reports it and changes nothing.
    _bloodsuckers.at(index) = bloodsucker;
    Update();
}

void Card::RemoveBloodsucker(int index) {
    if (Assert::Check(index >= 0 && index < Count(_bloodsuckers), "Card.RemoveBloodsucker: no attachment {}", index)) {
        _bloodsuckers.erase(_bloodsuckers.begin() + index);
        Update();
    }
}

void Card::RemoveBloodsuckers() {
    // Clearing an empty list raises no events, so listeners do not see an edit where nothing
    // changed.
    if (!_bloodsuckers.empty()) {
        _bloodsuckers.clear();
        Update();
    }
}

Json Card::Serialize() const {
    // The order in layer is left out, because it is the card's index in the level and not a
    // property of its own.
    Json json = {{"x", _posX}, {"y", _posY}, {"rot", _rot}, {"type", CardConvert::ToStr(_type)}};
    // CurrentPart is not const because Deserialize writes through its pointer. Here the part is
    // only read, so the cast changes nothing.
    if (const auto [key, part] = const_cast<Card*>(this)->CurrentPart(); part != nullptr) {
        json[std::string(key)] = part->Serialize();
    }
    for (const IBloodsucker& bloodsucker : _bloodsuckers) {
        // The first push creates the array, so a card without attachments has no such key.
        // Deserialize therefore tests for the key before reading it.
        json["bloodsuckers"].push_back(bloodsucker.Serialize());
    }
    return json;
}

void Card::Deserialize(const Json& json) {
    const JsonFields fields(json);
    // The fields are assigned directly and not through the setters, so loading raises OnUpdate and
    // OnModify once at the end and does not raise OnUpdatePosition.
    _posX = fields.Float("x");
    _posY = fields.Float("y");
    _rot = fields.Float("rot");
    _type = CardConvert::ToEnum(fields.Text("type"));

    const auto [key, part] = CurrentPart();
    // Wild and ladder cards are not read back, so their key may be absent from the JSON. A kind
    // without a part is skipped too.
    const bool hasSettings = part != nullptr && part != &_wild && part != &_ladder;
    if (hasSettings) {
        part->Deserialize(fields.Object(key));
    }

    // Loading replaces the attachments the card had; without this they would be kept beside the
    // new ones.
    _bloodsuckers.clear();
    if (fields.Has("bloodsuckers")) {
        for (const Json& element : fields.Array("bloodsuckers")) {
            if (const auto bloodsucker = IBloodsucker::Deserialize(element)) {
                _bloodsuckers.push_back(*bloodsucker);
            }
        }
    }
    Update();
}

// Serves both directions, so a key changed here changes what is written and what is expected on
// reading. A new kind needs its case here before its settings can be saved.
Card::KeyedPart Card::CurrentPart() {
    switch (_type) {
        case eCard::NORMAL: return {"normal", &_normal};
        case eCard::WILD: return {"wild", &_wild};
        case eCard::CARDS_TO_TALON: return {"to_talon", &_toTalon};
        case eCard::DOUBLE_NOMINAL: return {"double_nominal", &_doubleNominal};
        case eCard::CHANGE_NOMINAL: return {"change_nominal", &_changeNominal};
        case eCard::CAT: return {"cat", &_cat};
        case eCard::LOCK: return {"lock", &_lock};
        case eCard::LADDER: return {"ladder", &_ladder};
        case eCard::GOLDEN: return {"golden", &_golden};
        case eCard::QUEST_ITEM: return {"quest", &_quest};
        case eCard::DOVE: return {"dove", &_dove};
        case eCard::LETTER: return {"letter", &_letter};
        default: Assert::Check(false, "Not found case label {0}", _type); return {};
    }
}

void Card::Update() {
    _onUpdate.Raise();
    _onModify.Raise();
}

std::function<void()> Card::Updater() {
    // Each settings object gets this callback, so an edit inside one raises the card's own events.
    // It holds the card's address, which is why a card must stay where it was built.
    return [this] { Update(); };
}

}  // namespace ottra::level
