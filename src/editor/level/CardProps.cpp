/*
 * Copies the selected card's properties into the panel's widgets and writes the user's edits back
 * to the card. CardEditPanel gives every editor the card through SetCard, and null when it hides.
 * UpdateCard carries values from card to widgets and needs a card, as it reads _card without a
 * test; the value handlers carry them the other way and do nothing while there is no card. Editors
 * for one kind of card work on that kind's own data, such as Normal() or Lock(). The layer and
 * remove buttons go through the panel instead.
 */
#include "editor/level/CardProps.h"

#include <algorithm>

#include "base/Assert.h"
#include "base/EnumNames.h"
#include "editor/level/CardEditPanel.h"
#include "editor/level/TextFields.h"
#include "editor/level/UILockPart.h"
#include "editor/level/VBloodsucker.h"
#include "engine/schema/Schema.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"

namespace ottra::editor::level {
namespace {

/// Writes a typed number with `set`, or puts `current` back when the text is not one.
template <class Number, class Setter>
void WriteTyped(TextInput& input, const std::string& text, Number current, Setter set) {
    // Number is deduced from `current`, so the getter that a handler passes decides between the
    // int and the float parser. With 12 on the card, typing 15 calls set(15), while text that does
    // not parse makes the field show 12 again and leaves `set` uncalled.
    std::optional<Number> value;
    if constexpr (std::is_same_v<Number, int>) {
        value = fields::ParseInt(text);
    } else {
        value = fields::ParseFloat(text);
    }
    if (value) {
        set(*value);
    } else {
        input.SetText(fields::Show(current));
    }
}

// Lists the names of an enum whose values run from 0 without gaps up to `end`, which is left out.
// Entry i is then the value i, and the callers rely on this when they cast between a dropdown
// entry and the enum.
template <class Enum>
std::vector<std::string> NamesUpTo(Enum end) {
    std::vector<std::string> names;
    for (int i = 0; i < static_cast<int>(end); ++i) {
        names.push_back(ToString(static_cast<Enum>(i)));
    }
    return names;
}

// Suit comes first in both pairs, against the order in the name. The two dropdowns share a type,
// so swapping them compiles and puts the suit names into the face list. Each list gets its texts
// before its value, because the value is an index into those texts.
void ShowFaceAndSuit(Dropdown& suit, Dropdown& face, model::eSuit suitValue, model::eCardFace faceValue) {
    suit.SetTexts(fields::SuitNames());
    suit.SetValue(fields::SuitEntry(suitValue));
    face.SetTexts(fields::FaceNames());
    face.SetValue(fields::FaceEntry(faceValue));
}

}  // namespace

// Each key is a string beside a member pointer, so the compiler does not notice when one of the
// two is renamed and the other is not.
void PropType::Describe(Schema<PropType>& schema) {
    schema.Required("type", &PropType::_type);
    schema.Handler("OnValueChanged", &PropType::OnValueChanged);
}

void PropType::UpdateCard() {
    std::vector<std::string> names;
    for (const model::eCard kind : _types) {
        names.push_back(ToString(kind));
    }
    _type->SetTexts(names);
    // The entry is the kind's position in _types, not its enum value: CAT stands sixth and gives
    // entry 5. A kind outside the list leaves the dropdown's value as it was.
    const auto found = std::ranges::find(_types, _card->Type());
    if (found != _types.end()) {
        _type->SetValue(static_cast<int>(found - _types.begin()));
    }
}

void PropType::OnValueChanged(int entry) {
    // Entries 0 to 11 match the twelve kinds; anything else, such as -1, is dropped before it can
    // index the array. The signed std::ssize keeps the comparison with an int free of unsigned
    // conversion.
    if (_card && entry >= 0 && entry < std::ssize(_types)) {
        _card->SetType(_types[entry]);
    }
}

void PropPos::Describe(Schema<PropPos>& schema) {
    schema.Required("x", &PropPos::_x);
    schema.Required("y", &PropPos::_y);
    schema.Handler("OnValueChangedX", &PropPos::OnValueChangedX);
    schema.Handler("OnValueChangedY", &PropPos::OnValueChangedY);
}

void PropPos::UpdateCard() {
    _x->SetText(fields::Show(_card->PosX()));
    _y->SetText(fields::Show(_card->PosY()));
}

void PropPos::OnValueChangedX(const std::string& text) {
    if (_card) {
        // The lambda reads _card through `this` when it runs, which is inside WriteTyped and so
        // still under the test above. Only the edited axis is written; the other keeps its value
        // on the card.
        WriteTyped(*_x, text, _card->PosX(), [this](float x) { _card->SetPosX(x); });
    }
}

void PropPos::OnValueChangedY(const std::string& text) {
    if (_card) {
        WriteTyped(*_y, text, _card->PosY(), [this](float y) { _card->SetPosY(y); });
    }
}

void PropRot::Describe(Schema<PropRot>& schema) {
    schema.Required("rot", &PropRot::_rot);
    schema.Handler("OnValueChangedRot", &PropRot::OnValueChangedRot);
}

void PropRot::UpdateCard() {
    _rot->SetText(fields::Show(_card->Rot()));
}

void PropRot::OnValueChangedRot(const std::string& text) {
    if (_card) {
        // The current rotation is read before anything is written, so it is what the field falls
        // back to.
        WriteTyped(*_rot, text, _card->Rot(), [this](float rot) { _card->SetRot(rot); });
    }
}

void PropOrderInLayer::Describe(Schema<PropOrderInLayer>& schema) {
    schema.Handler("OnClickLayerInc", &PropOrderInLayer::OnClickLayerInc);
    schema.Handler("OnClickLayerDec", &PropOrderInLayer::OnClickLayerDec);
}

void PropOrderInLayer::OnClickLayerInc() {
    // Acts on the panel's selected card rather than on this editor's own _card. The panel tests
    // for a selection, so none is needed here.
    _cardEditPanel->LayerIncSelected();
}

void PropOrderInLayer::OnClickLayerDec() {
    _cardEditPanel->LayerDecSelected();
}

void PropRemove::Describe(Schema<PropRemove>& schema) {
    schema.Handler("OnClickRemove", &PropRemove::OnClickRemove);
}

void PropRemove::OnClickRemove() {
    // The panel asks the level to remove the card, and it closes itself when the level reports the
    // removal through OnRemoveCard.
    _cardEditPanel->RemoveSelected();
}

void PropBloodsuckers::sInsBloodsuckerButtons::Describe(Schema<sInsBloodsuckerButtons>& schema) {
    schema.Field("type", &sInsBloodsuckerButtons::Type);
    schema.Required("object", &sInsBloodsuckerButtons::Object);
}

void PropBloodsuckers::Describe(Schema<PropBloodsuckers>& schema) {
    schema.Required("bloodsuckers", &PropBloodsuckers::_bloodsuckers);
    schema.Required("insButtons", &PropBloodsuckers::_insButtons);
    schema.Handler("InsBombBtn", &PropBloodsuckers::InsBombBtn);
    schema.Handler("InsCatClewBtn", &PropBloodsuckers::InsCatClewBtn);
    schema.Handler("InsLeavesBtn", &PropBloodsuckers::InsLeavesBtn);
}

// Goes through the three kinds one by one and pairs each with its editor and its insert button.
// For a card holding a cat clew and then a bomb, the bomb editor gets index 1, the cat clew editor
// gets index 0, and the leaves editor gets null while the leaves button shows.
void PropBloodsuckers::UpdateCard() {
    for (const model::eBloodsucker kind :
         {model::eBloodsucker::BOMB, model::eBloodsucker::CAT_CLEW, model::eBloodsucker::LEAVES}) {
        const auto& attached = _card->Bloodsuckers();
        // Finds the first attachment of the kind. A second one of the same kind would get no
        // editor, since each kind is looked up once.
        const auto found = std::ranges::find_if(
            attached, [kind](const ottra::level::IBloodsucker& one) { return one.BloodsuckerType() == kind; });
        const auto editor = std::ranges::find_if(
            _bloodsuckers, [kind](const Ref<VBloodsucker>& one) { return one->BloodsuckerType() == kind; });
        // The end iterator must not be dereferenced, so a kind without an editor in the scene is
        // reported and its update skipped. The button lookup below follows the same rule.
        if (editor == _bloodsuckers.end()) {
            Assert::Check(false, "Not found bloodsucker {}", ToString(kind));
        } else if (found != attached.end()) {
            (*editor)->UpdateBloodsucker(_card, static_cast<int>(found - attached.begin()));
        } else {
            (*editor)->UpdateBloodsucker(nullptr, 0);
        }
        const auto button =
            std::ranges::find_if(_insButtons, [kind](const sInsBloodsuckerButtons& one) { return one.Type == kind; });
        if (button == _insButtons.end()) {
            Assert::Check(false, "Not found bloodsucker {}", ToString(kind));
        } else {
            // The button and the editor exclude each other: the button is active exactly when the
            // card has no attachment of this kind.
            button->Object->SetActive(found == attached.end());
        }
    }
}

void PropBloodsuckers::InsBloodsucker(model::eBloodsucker kind) {
    if (!_card) {
        return;
    }
    // Clearing comes before the switch, so the new attachment becomes the only one and sits at
    // index 0. It is added with its default values, and the kind's editor changes them from there.
    _card->RemoveBloodsuckers();
    switch (kind) {
        case model::eBloodsucker::BOMB: _card->AddBloodsucker(ottra::level::BloodsuckerBomb{}); break;
        case model::eBloodsucker::CAT_CLEW: _card->AddBloodsucker(ottra::level::BloodsuckerCatClew{}); break;
        case model::eBloodsucker::LEAVES: _card->AddBloodsucker(ottra::level::BloodsuckerLeaves{}); break;
        // The three button handlers pass only the kinds handled above. A new kind needs a case
        // here, an entry in UpdateCard's list, and an editor and a button in the scene.
        default: Assert::Check(false, "Not found case label {}", ToString(kind)); break;
    }
}

void PropNormal::Describe(Schema<PropNormal>& schema) {
    schema.Required("suit", &PropNormal::_suit);
    schema.Required("face", &PropNormal::_face);
    schema.Required("isBack", &PropNormal::_isBack);
    schema.Handler("OnValueChangedSuit", &PropNormal::OnValueChangedSuit);
    schema.Handler("OnValueChangedFace", &PropNormal::OnValueChangedFace);
    schema.Handler("OnValueChangedIsBack", &PropNormal::OnValueChangedIsBack);
}

void PropNormal::UpdateCard() {
    // Normal() holds the data of an ordinary card. Other kinds keep a face or a back flag of their
    // own, so each editor has to read and write through its own accessor.
    ShowFaceAndSuit(*_suit, *_face, _card->Normal().Suit(), _card->Normal().Face());
    _isBack->SetOn(_card->Normal().IsBack());
}

void PropNormal::OnValueChangedSuit(int entry) {
    if (_card) {
        // The entry is translated by the counterpart of the helper that chose it in
        // ShowFaceAndSuit. A plain cast would tie the order of the list to the values of the enum.
        _card->Normal().SetSuit(fields::SuitOfEntry(entry));
    }
}

void PropNormal::OnValueChangedFace(int entry) {
    if (_card) {
        _card->Normal().SetFace(fields::FaceOfEntry(entry));
    }
}

void PropNormal::OnValueChangedIsBack(bool isOn) {
    if (_card) {
        _card->Normal().SetIsBack(isOn);
    }
}

void PropChangeNominal::Describe(Schema<PropChangeNominal>& schema) {
    schema.Required("suit", &PropChangeNominal::_suit);
    schema.Required("face", &PropChangeNominal::_face);
    schema.Required("isBack", &PropChangeNominal::_isBack);
    schema.Required("isUp", &PropChangeNominal::_isUp);
    schema.Handler("OnValueChangedSuit", &PropChangeNominal::OnValueChangedSuit);
    schema.Handler("OnValueChangedFace", &PropChangeNominal::OnValueChangedFace);
    schema.Handler("OnValueChangedIsBack", &PropChangeNominal::OnValueChangedIsBack);
    schema.Handler("OnValueChangedIsUp", &PropChangeNominal::OnValueChangedIsUp);
}

void PropChangeNominal::UpdateCard() {
    // One reference serves all four reads, which keeps them on the same part of the card. The
    // handlers below fetch it again, as they run later and the selection may have changed by then.
    const auto& changing = _card->CangeNominal();
    ShowFaceAndSuit(*_suit, *_face, changing.Suit(), changing.Face());
    _isBack->SetOn(changing.IsBack());
    _isUp->SetOn(changing.IsUp());
}

void PropChangeNominal::OnValueChangedSuit(int entry) {
    if (_card) {
        _card->CangeNominal().SetSuit(fields::SuitOfEntry(entry));
    }
}

void PropChangeNominal::OnValueChangedFace(int entry) {
    if (_card) {
        _card->CangeNominal().SetFace(fields::FaceOfEntry(entry));
    }
}

void PropChangeNominal::OnValueChangedIsBack(bool isOn) {
    if (_card) {
        _card->CangeNominal().SetIsBack(isOn);
    }
}

void PropChangeNominal::OnValueChangedIsUp(bool isOn) {
    if (_card) {
        _card->CangeNominal().SetIsUp(isOn);
    }
}

void PropDoubleNominal::Describe(Schema<PropDoubleNominal>& schema) {
    schema.Required("nominal", &PropDoubleNominal::_nominal);
    schema.Required("isBack", &PropDoubleNominal::_isBack);
    schema.Handler("OnValueChangedNominal", &PropDoubleNominal::OnValueChangedNominal);
    schema.Handler("OnValueChangedIsBack", &PropDoubleNominal::OnValueChangedIsBack);
}

void PropDoubleNominal::UpdateCard() {
    _nominal->SetTexts(NamesUpTo(ottra::level::eDoubleCard::_END));
    // The cast works because NamesUpTo placed each name at the index equal to its enum value.
    _nominal->SetValue(static_cast<int>(_card->DoubleNominal().Nominal()));
    _isBack->SetOn(_card->DoubleNominal().IsBack());
}

void PropDoubleNominal::OnValueChangedNominal(int entry) {
    // _END is a bound, not a nominal, so an entry equal to it is refused along with negative ones.
    // Without the test the cast would store a value that has no name in the list.
    if (_card && entry >= 0 && entry < static_cast<int>(ottra::level::eDoubleCard::_END)) {
        _card->DoubleNominal().SetNominal(static_cast<ottra::level::eDoubleCard>(entry));
    }
}

void PropDoubleNominal::OnValueChangedIsBack(bool isOn) {
    if (_card) {
        _card->DoubleNominal().SetIsBack(isOn);
    }
}

void PropGolden::Describe(Schema<PropGolden>& schema) {
    schema.Required("face", &PropGolden::_face);
    schema.Required("isBack", &PropGolden::_isBack);
    schema.Handler("OnValueChangedFace", &PropGolden::OnValueChangedFace);
    schema.Handler("OnValueChangedIsBack", &PropGolden::OnValueChangedIsBack);
}

void PropGolden::UpdateCard() {
    // A golden card has a face but no suit here, so ShowFaceAndSuit does not fit and the face list
    // is filled directly.
    _face->SetTexts(fields::FaceNames());
    _face->SetValue(fields::FaceEntry(_card->Golden().Face()));
    _isBack->SetOn(_card->Golden().IsBack());
}

void PropGolden::OnValueChangedFace(int entry) {
    if (_card) {
        _card->Golden().SetFace(fields::FaceOfEntry(entry));
    }
}

void PropGolden::OnValueChangedIsBack(bool isOn) {
    if (_card) {
        _card->Golden().SetIsBack(isOn);
    }
}

void PropQuest::Describe(Schema<PropQuest>& schema) {
    schema.Required("item", &PropQuest::_item);
    schema.Handler("OnValueChangedQuestItem", &PropQuest::OnValueChangedQuestItem);
}

void PropQuest::UpdateCard() {
    _item->SetTexts(NamesUpTo(model::eQuestItem::_END));
    _item->SetValue(static_cast<int>(_card->Quest().Item()));
}

void PropQuest::OnValueChangedQuestItem(int entry) {
    // Same rule as for the double nominal: the entry is the enum value, and _END itself is out of
    // range.
    if (_card && entry >= 0 && entry < static_cast<int>(model::eQuestItem::_END)) {
        _card->Quest().SetItem(static_cast<model::eQuestItem>(entry));
    }
}

void PropCat::Describe(Schema<PropCat>& schema) {
    schema.Required("catId", &PropCat::_catId);
    schema.Required("count", &PropCat::_count);
    schema.Handler("OnValueChangedCatId", &PropCat::OnValueChangedCatId);
    schema.Handler("OnValueChangedCount", &PropCat::OnValueChangedCount);
}

void PropCat::UpdateCard() {
    _catId->SetText(fields::Show(_card->Cat().CatId()));
    _count->SetText(fields::Show(_card->Cat().NeededClewsCount()));
}

void PropCat::OnValueChangedCatId(const std::string& text) {
    if (_card) {
        // The id is a whole number, so the setter takes an int. The id and the clew count are
        // written separately, and an edit to one leaves the other untouched.
        WriteTyped(*_catId, text, _card->Cat().CatId(), [this](int id) { _card->Cat().SetCatId(id); });
    }
}

void PropCat::OnValueChangedCount(const std::string& text) {
    if (_card) {
        WriteTyped(*_count, text, _card->Cat().NeededClewsCount(),
                   [this](int count) { _card->Cat().SetNeededClewsCount(count); });
    }
}

void PropToTalon::Describe(Schema<PropToTalon>& schema) {
    schema.Required("count", &PropToTalon::_count);
    schema.Handler("OnValueChangedCount", &PropToTalon::OnValueChangedCount);
}

void PropToTalon::UpdateCard() {
    _count->SetText(fields::Show(_card->ToTalon().CardsCount()));
}

void PropToTalon::OnValueChangedCount(const std::string& text) {
    if (_card) {
        // Text that is not a number brings back the count read here from the card.
        WriteTyped(*_count, text, _card->ToTalon().CardsCount(),
                   [this](int count) { _card->ToTalon().SetCardsCount(count); });
    }
}

void PropDove::Describe(Schema<PropDove>& schema) {
    schema.Required("isBack", &PropDove::_isBack);
    schema.Handler("OnValueChangedIsBack", &PropDove::OnValueChangedIsBack);
}

void PropDove::UpdateCard() {
    _isBack->SetOn(_card->Dove().IsBack());
}

void PropDove::OnValueChangedIsBack(bool isOn) {
    if (_card) {
        _card->Dove().SetIsBack(isOn);
    }
}

void PropLetter::Describe(Schema<PropLetter>& schema) {
    schema.Required("isBack", &PropLetter::_isBack);
    schema.Handler("OnValueChangedIsBack", &PropLetter::OnValueChangedIsBack);
}

void PropLetter::UpdateCard() {
    _isBack->SetOn(_card->Letter().IsBack());
}

void PropLetter::OnValueChangedIsBack(bool isOn) {
    if (_card) {
        _card->Letter().SetIsBack(isOn);
    }
}

void PropLock::Describe(Schema<PropLock>& schema) {
    schema.Required("areaXOffset", &PropLock::_areaXOffset);
    schema.Required("areaYOffset", &PropLock::_areaYOffset);
    schema.Required("areaWidth", &PropLock::_areaWidth);
    schema.Required("areaHeight", &PropLock::_areaHeight);
    schema.Required("lockPart", &PropLock::_lockPart);
    schema.Required("lockPartContainer", &PropLock::_lockPartContainer);
    schema.Handler("OnValueChangedAreaXOffset", &PropLock::OnValueChangedAreaXOffset);
    schema.Handler("OnValueChangedAreaYOffset", &PropLock::OnValueChangedAreaYOffset);
    schema.Handler("OnValueChangedAreaWidth", &PropLock::OnValueChangedAreaWidth);
    schema.Handler("OnValueChangedAreaHeight", &PropLock::OnValueChangedAreaHeight);
    schema.Handler("OnClickInsPartBtn", &PropLock::OnClickInsPartBtn);
}

void PropLock::UpdateCard() {
    // One pass redraws the area fields and then brings the list of rows to the number of parts.
    auto& lock = _card->Lock();
    _areaXOffset->SetText(fields::Show(lock.AreaXOffset()));
    _areaYOffset->SetText(fields::Show(lock.AreaYOffset()));
    _areaWidth->SetText(fields::Show(lock.AreaWidth()));
    _areaHeight->SetText(fields::Show(lock.AreaHeight()));

    const int count = static_cast<int>(lock.Parts().size());
    float height = 0;
    for (int i = 0; i < count; ++i) {
        // Rows are reused and a new one is made only when they run out. With 2 rows and 4 parts,
        // rows 0 and 1 are reused, and passes 2 and 3 each find the index equal to the size and
        // append one row. The row gets its index at creation, so it must be appended at exactly
        // that position.
        if (i == std::ssize(_parts)) {
            _parts.push_back(_lockPart->Create(_lockPartContainer->Object(), _card, i));
        }
        // Rows survive a change of card, so each is given the current card on every pass, new rows
        // included. The height is added after the update, so that it belongs to what the row now
        // shows.
        _parts[i]->UpdatePart(_card);
        height += _parts[i]->Height();
    }
    // Surplus rows go from the end, whichever part was removed, because the remaining rows keep
    // the index they were created with. With 4 rows and 3 parts, row 3 is destroyed and rows 0 to
    // 2 already show the parts now at their positions. Destroy comes before pop_back, which drops
    // the reference.
    while (std::ssize(_parts) > count) {
        _parts.back()->Destroy();
        _parts.pop_back();
    }
    // Keeps the width and sets the height to the sum of the rows, which is 0 for a lock without
    // parts.
    _lockPartContainer->SetSize({_lockPartContainer->Size().x, height});
}

void PropLock::OnValueChangedAreaXOffset(const std::string& text) {
    if (_card) {
        // The four area handlers differ only in the field, getter and setter they name. These
        // three must agree, or a failed parse would show another property's value.
        WriteTyped(*_areaXOffset, text, _card->Lock().AreaXOffset(),
                   [this](int value) { _card->Lock().SetAreaXOffset(value); });
    }
}

void PropLock::OnValueChangedAreaYOffset(const std::string& text) {
    if (_card) {
        WriteTyped(*_areaYOffset, text, _card->Lock().AreaYOffset(),
                   [this](int value) { _card->Lock().SetAreaYOffset(value); });
    }
}

void PropLock::OnValueChangedAreaWidth(const std::string& text) {
    if (_card) {
        WriteTyped(*_areaWidth, text, _card->Lock().AreaWidth(),
                   [this](int value) { _card->Lock().SetAreaWidth(value); });
    }
}

void PropLock::OnValueChangedAreaHeight(const std::string& text) {
    if (_card) {
        WriteTyped(*_areaHeight, text, _card->Lock().AreaHeight(),
                   [this](int value) { _card->Lock().SetAreaHeight(value); });
    }
}

void PropLock::OnClickInsPartBtn() {
    if (_card) {
        // Adds the part to the lock only. Its row is made by the next UpdateCard, which compares
        // the number of parts with the number of rows.
        _card->Lock().AddPart();
    }
}

}  // namespace ottra::editor::level
