/*
 * Holds what a level can set on one card, with a small class for each sort of card. The fields are
 * private and take their defaults at the declaration. The inline setters pass the field and the
 * new value to the base class's Change instead of assigning, so edits take one path. Serialize and
 * Deserialize are overridden class by class, so a new field needs its place in both.
 */
#pragma once

#include <vector>

#include "level/DoubleCard.h"
#include "level/SerializeblePart.h"
#include "model/special/LockPart.h"
#include "model/special/Vocabulary.h"

/// The settings of each kind of card in a level. `IsBack` lays the card face down at the start; a face or suit that is
/// UNKNOWN is left to the deal.
namespace ottra::level {

// Face and suit are separate choices: a level can fix the suit alone, say HEART, and keep the face
// UNKNOWN.
class CardNormal final : public SerializeblePart {
public:
    using SerializeblePart::SerializeblePart;

    bool IsBack() const { return _isBack; }
    void SetIsBack(bool isBack) { Change(_isBack, isBack); }
    model::eCardFace Face() const { return _face; }
    void SetFace(model::eCardFace face) { Change(_face, face); }
    model::eSuit Suit() const { return _suit; }
    void SetSuit(model::eSuit suit) { Change(_suit, suit); }

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

private:
    bool _isBack = true;
    model::eCardFace _face = model::eCardFace::UNKNOWN;
    model::eSuit _suit = model::eSuit::UNKNOWN;
};

class CardToTalon final : public SerializeblePart {
public:
    using SerializeblePart::SerializeblePart;

    int CardsCount() const { return _cardsCount; }
    void SetCardsCount(int cardsCount) { Change(_cardsCount, cardsCount); }

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

private:
    int _cardsCount = 5;
};

// Stores only the pair. Both faces and suits are looked up from it, so they always match, and one
// of them cannot be set by itself.
class CardDoubleNominal final : public SerializeblePart {
public:
    using SerializeblePart::SerializeblePart;

    bool IsBack() const { return _isBack; }
    void SetIsBack(bool isBack) { Change(_isBack, isBack); }
    eDoubleCard Nominal() const { return _nominal; }
    void SetNominal(eDoubleCard nominal) { Change(_nominal, nominal); }

    // With BLACK_AK these four getters give _A, CLOVER, _K and PIKE. Each call looks the pair up
    // again, so a value outside the six is reported each time.
    model::eCardFace Face_1() const { return FacesOf(_nominal).Face1; }
    model::eSuit Suit_1() const { return FacesOf(_nominal).Suit1; }
    model::eCardFace Face_2() const { return FacesOf(_nominal).Face2; }
    model::eSuit Suit_2() const { return FacesOf(_nominal).Suit2; }

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

private:
    bool _isBack = true;
    eDoubleCard _nominal = eDoubleCard::BLACK_AK;
};

class CardChangeNominal final : public SerializeblePart {
public:
    using SerializeblePart::SerializeblePart;

    bool IsBack() const { return _isBack; }
    void SetIsBack(bool isBack) { Change(_isBack, isBack); }
    model::eCardFace Face() const { return _face; }
    void SetFace(model::eCardFace face) { Change(_face, face); }
    model::eSuit Suit() const { return _suit; }
    void SetSuit(model::eSuit suit) { Change(_suit, suit); }
    bool IsUp() const { return _isUp; }
    void SetIsUp(bool isUp) { Change(_isUp, isUp); }

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

private:
    bool _isBack = true;
    model::eCardFace _face = model::eCardFace::UNKNOWN;
    model::eSuit _suit = model::eSuit::UNKNOWN;
    bool _isUp = true;
};

/// Clews name their cat by its id.
class CardCat final : public SerializeblePart {
public:
    using SerializeblePart::SerializeblePart;

    int CatId() const { return _catId; }
    void SetCatId(int catId) { Change(_catId, catId); }
    int NeededClewsCount() const { return _neededClewsCount; }
    void SetNeededClewsCount(int neededClewsCount) { Change(_neededClewsCount, neededClewsCount); }

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

private:
    // Every new cat starts with id 0, so a level with two cats must change one id before a clew
    // can name just one of them.
    int _catId = 0;
    int _neededClewsCount = 5;
};

/// The lock covers an upright area whose centre lies at the offsets from its own.
class CardLock final : public SerializeblePart {
public:
    using SerializeblePart::SerializeblePart;

    int AreaWidth() const { return _areaWidth; }
    void SetAreaWidth(int areaWidth) { Change(_areaWidth, areaWidth); }
    int AreaHeight() const { return _areaHeight; }
    void SetAreaHeight(int areaHeight) { Change(_areaHeight, areaHeight); }
    int AreaXOffset() const { return _areaXOffset; }
    void SetAreaXOffset(int areaXOffset) { Change(_areaXOffset, areaXOffset); }
    int AreaYOffset() const { return _areaYOffset; }
    void SetAreaYOffset(int areaYOffset) { Change(_areaYOffset, areaYOffset); }

    // Gives a reference to the list itself. Do not keep iterators or element references across
    // AddPart, because a growing vector may move its elements.
    const std::vector<model::ILockPart>& Parts() const { return _parts; }
    /// Appends a black part.
    void AddPart();
    void UpdatePart(int index, model::ILockPart part);
    void RemovePart(int index);

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

private:
    // With these defaults the area lies to the left of the lock: it runs from -350 - 300 = -650 to
    // -350 + 300 = -50 across, and from -300 to 300 upwards.
    int _areaWidth = 600;
    int _areaHeight = 600;
    int _areaXOffset = -350;
    int _areaYOffset = 0;
    // A new lock starts with one default part, not with an empty list.
    std::vector<model::ILockPart> _parts{model::ILockPart()};
};

// Has a face but no suit to fix, and unlike CardNormal it starts face up.
class CardGolden final : public SerializeblePart {
public:
    using SerializeblePart::SerializeblePart;

    bool IsBack() const { return _isBack; }
    void SetIsBack(bool isBack) { Change(_isBack, isBack); }
    model::eCardFace Face() const { return _face; }
    void SetFace(model::eCardFace face) { Change(_face, face); }

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

private:
    bool _isBack = false;
    model::eCardFace _face = model::eCardFace::UNKNOWN;
};

class CardQuest final : public SerializeblePart {
public:
    using SerializeblePart::SerializeblePart;

    model::eQuestItem Item() const { return _item; }
    void SetItem(model::eQuestItem item) { Change(_item, item); }

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

private:
    model::eQuestItem _item = model::eQuestItem::ITEM_1;
};

// CardDove and CardLetter are both aliases of this one type. Code cannot tell them apart by type
// or overload on them; the kind has to be known from elsewhere.
class CardDoveOrLetter final : public SerializeblePart {
public:
    using SerializeblePart::SerializeblePart;

    bool IsBack() const { return _isBack; }
    void SetIsBack(bool isBack) { Change(_isBack, isBack); }

    Json Serialize() const override;
    void Deserialize(const Json& json) override;

private:
    bool _isBack = false;
};

/// For a kind that has nothing to set.
class CardWithoutSettings final : public SerializeblePart {
public:
    using SerializeblePart::SerializeblePart;

    Json Serialize() const override;
    // Ignores its argument, so whatever JSON stands here is accepted, even something that is not
    // an object.
    void Deserialize(const Json&) override {}
};

using CardDove = CardDoveOrLetter;
using CardLetter = CardDoveOrLetter;
using CardWild = CardWithoutSettings;
using CardLadder = CardWithoutSettings;

}  // namespace ottra::level
