/*
 * Declares the editors that CardEditPanel holds as a list of Prop and supplies with the selected
 * card. Each one overrides UpdateCard to show the card, and those with input widgets have public
 * handlers that write changes back. Editors that suit every card derive from Prop directly, while
 * those for a single kind derive from PropOfKind with that kind as its argument. Describe ties the
 * private widget references and the handlers to the names used in the scene data.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/DI.h"
#include "editor/level/Prop.h"

namespace ottra {
// Declared only, since the classes below just hold references to the widgets; the source file
// includes their full definitions.
class Dropdown;
class TextInput;
class Toggle;
}  // namespace ottra

// The card panel's editors, one class for each group of a card's properties. A typed number that does not parse puts
// the card's value back and writes nothing; one that parses is written as it stands, with no range limit.
namespace ottra::editor::level {

// CardEditPanel is likewise only declared here, and the editors that need it receive it by
// injection.
class CardEditPanel;
class VBloodsucker;
class UILockPart;

// Switches the card's kind. A kind added to the game appears in the dropdown only once it is in
// _types, whose order is also the order of the entries.
class PropType final : public Prop {
public:
    /// The kinds that a card of a level can take, in the list's order.
    static constexpr std::array<model::eCard, 12> _types{
        model::eCard::NORMAL,         model::eCard::WILD,           model::eCard::CARDS_TO_TALON,
        model::eCard::DOUBLE_NOMINAL, model::eCard::CHANGE_NOMINAL, model::eCard::CAT,
        model::eCard::LOCK,           model::eCard::LADDER,         model::eCard::GOLDEN,
        model::eCard::QUEST_ITEM,     model::eCard::DOVE,           model::eCard::LETTER};

    static void Describe(Schema<PropType>& schema);
    // `entry` is an index into _types; one outside the array is ignored.
    void OnValueChanged(int entry);

private:
    void UpdateCard() override;
    Ref<Dropdown> _type;
};

// The two axes have separate handlers, so a bad text in one field cannot affect the other.
class PropPos final : public Prop {
public:
    static void Describe(Schema<PropPos>& schema);
    void OnValueChangedX(const std::string& text);
    void OnValueChangedY(const std::string& text);

private:
    void UpdateCard() override;
    Ref<TextInput> _x;
    Ref<TextInput> _y;
};

class PropRot final : public Prop {
public:
    static void Describe(Schema<PropRot>& schema);
    void OnValueChangedRot(const std::string& text);

private:
    void UpdateCard() override;
    Ref<TextInput> _rot;
};

// Has no values to show, hence the empty UpdateCard. The clicks go to the panel, which knows the
// selected card and the level.
class PropOrderInLayer final : public Prop {
public:
    static void Describe(Schema<PropOrderInLayer>& schema);
    void OnClickLayerInc();
    void OnClickLayerDec();

private:
    void UpdateCard() override {}
    DIVar<CardEditPanel> _cardEditPanel;
};

// Asks the panel to remove the card, as the level owns that operation and a card is not removed
// through its own interface here.
class PropRemove final : public Prop {
public:
    static void Describe(Schema<PropRemove>& schema);
    void OnClickRemove();

private:
    void UpdateCard() override {}
    DIVar<CardEditPanel> _cardEditPanel;
};

/// The card's attachments: one editor for the first of each kind, and an insert button for each kind it lacks. An
/// insertion replaces all the card had, so through the panel a card carries one attachment at most.
class PropBloodsuckers final : public Prop {
public:
    // Pairs a kind with the button object that inserts it. PropBloodsuckers hides the object while
    // the card has that kind.
    struct sInsBloodsuckerButtons {
        static void Describe(Schema<sInsBloodsuckerButtons>& schema);

        // Stays BOMB unless it is set, and is described as a plain field, while Object is
        // required.
        model::eBloodsucker Type = model::eBloodsucker::BOMB;
        Ref<SceneObject> Object;
    };

    static void Describe(Schema<PropBloodsuckers>& schema);
    // One handler without arguments for each button; the kind is fixed here and the shared work is
    // in InsBloodsucker.
    void InsBombBtn() { InsBloodsucker(model::eBloodsucker::BOMB); }
    void InsCatClewBtn() { InsBloodsucker(model::eBloodsucker::CAT_CLEW); }
    void InsLeavesBtn() { InsBloodsucker(model::eBloodsucker::LEAVES); }

private:
    void UpdateCard() override;
    // Does nothing without a card; otherwise removes the old attachments before it adds the new
    // one.
    void InsBloodsucker(model::eBloodsucker kind);

    // Searched by kind, so the order does not matter, but each of the three kinds needs an editor
    // here and a button in the list below.
    std::vector<Ref<VBloodsucker>> _bloodsuckers;
    std::vector<sInsBloodsuckerButtons> _insButtons;
};

class PropNormal final : public PropOfKind<model::eCard::NORMAL> {
public:
    static void Describe(Schema<PropNormal>& schema);
    void OnValueChangedSuit(int entry);
    void OnValueChangedFace(int entry);
    void OnValueChangedIsBack(bool isOn);

private:
    void UpdateCard() override;
    Ref<Dropdown> _suit;
    Ref<Dropdown> _face;
    Ref<Toggle> _isBack;
};

// Has the same fields as PropNormal plus isUp, but they live in separate data on the card, so an
// edit here does not touch the normal card's values.
class PropChangeNominal final : public PropOfKind<model::eCard::CHANGE_NOMINAL> {
public:
    static void Describe(Schema<PropChangeNominal>& schema);
    void OnValueChangedSuit(int entry);
    void OnValueChangedFace(int entry);
    void OnValueChangedIsBack(bool isOn);
    void OnValueChangedIsUp(bool isOn);

private:
    void UpdateCard() override;
    Ref<Dropdown> _suit;
    Ref<Dropdown> _face;
    Ref<Toggle> _isBack;
    Ref<Toggle> _isUp;
};

// Picks one nominal from a single list instead of a separate suit and face. The entry equals the
// enum value.
class PropDoubleNominal final : public PropOfKind<model::eCard::DOUBLE_NOMINAL> {
public:
    static void Describe(Schema<PropDoubleNominal>& schema);
    void OnValueChangedNominal(int entry);
    void OnValueChangedIsBack(bool isOn);

private:
    void UpdateCard() override;
    Ref<Dropdown> _nominal;
    Ref<Toggle> _isBack;
};

class PropGolden final : public PropOfKind<model::eCard::GOLDEN> {
public:
    static void Describe(Schema<PropGolden>& schema);
    void OnValueChangedFace(int entry);
    void OnValueChangedIsBack(bool isOn);

private:
    void UpdateCard() override;
    Ref<Dropdown> _face;
    Ref<Toggle> _isBack;
};

class PropQuest final : public PropOfKind<model::eCard::QUEST_ITEM> {
public:
    static void Describe(Schema<PropQuest>& schema);
    void OnValueChangedQuestItem(int entry);

private:
    void UpdateCard() override;
    Ref<Dropdown> _item;
};

// Both fields are typed whole numbers: the cat's id and the number of clews it needs.
class PropCat final : public PropOfKind<model::eCard::CAT> {
public:
    static void Describe(Schema<PropCat>& schema);
    void OnValueChangedCatId(const std::string& text);
    void OnValueChangedCount(const std::string& text);

private:
    void UpdateCard() override;
    Ref<TextInput> _catId;
    Ref<TextInput> _count;
};

// Edits how many cards the card sends to the talon.
class PropToTalon final : public PropOfKind<model::eCard::CARDS_TO_TALON> {
public:
    static void Describe(Schema<PropToTalon>& schema);
    void OnValueChangedCount(const std::string& text);

private:
    void UpdateCard() override;
    Ref<TextInput> _count;
};

class PropDove final : public PropOfKind<model::eCard::DOVE> {
public:
    static void Describe(Schema<PropDove>& schema);
    void OnValueChangedIsBack(bool isOn);

private:
    void UpdateCard() override;
    Ref<Toggle> _isBack;
};

class PropLetter final : public PropOfKind<model::eCard::LETTER> {
public:
    static void Describe(Schema<PropLetter>& schema);
    void OnValueChangedIsBack(bool isOn);

private:
    void UpdateCard() override;
    Ref<Toggle> _isBack;
};

/// The lock's area and its parts, one row per part, matched to the parts by position on every redraw.
class PropLock final : public PropOfKind<model::eCard::LOCK> {
public:
    static void Describe(Schema<PropLock>& schema);
    void OnValueChangedAreaXOffset(const std::string& text);
    void OnValueChangedAreaYOffset(const std::string& text);
    void OnValueChangedAreaWidth(const std::string& text);
    void OnValueChangedAreaHeight(const std::string& text);
    void OnClickInsPartBtn();

private:
    // Adds or destroys rows until there is one for each part, then fits the container's height to
    // them.
    void UpdateCard() override;

    Ref<TextInput> _areaXOffset;
    Ref<TextInput> _areaYOffset;
    Ref<TextInput> _areaWidth;
    Ref<TextInput> _areaHeight;
    Ref<UILockPart> _lockPart;  ///< The row template.
    Ref<Transform> _lockPartContainer;
    // In the order of the lock's parts: row i shows part i. Rows are added and removed only at the
    // end, which keeps that true.
    std::vector<Ref<UILockPart>> _parts;
};

}  // namespace ottra::editor::level
