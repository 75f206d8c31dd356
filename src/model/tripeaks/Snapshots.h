/*
 * Read-only pictures of cards and attachments, taken at one moment and handed to listeners in
 * place of the model's own objects. Each constructor passes a fixed kind to its base and stores
 * the values it is given; there are no setters, so a change in the model calls for a new picture.
 * Cards build theirs in CreateCardForView and attachments in CreateBSForView, where the
 * attachment's picture also carries one of its card. The reader picks the class that fits the kind
 * and casts to it.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "model/engine/cards/CardForView.h"
#include "model/engine/cards/FaceSuitList.h"
#include "model/special/LockPart.h"
#include "model/special/Vocabulary.h"
#include "model/tripeaks/ModelTriPeaks.h"

// What events tell about each kind of card and attachment: `card->To<ModelTriPeaks::INormalCardView>()->Face()`.
// A face or suit that has not been dealt yet reads UNKNOWN.

namespace ottra::model {

class ModelTriPeaks::NormalCardView final : public CardForViewBase {
public:
    // The side and the face are stored independently. A card on its back may still carry a face
    // that has been dealt, so isBack does not imply UNKNOWN, and a reader that must not reveal the
    // face has to look at both.
    NormalCardView(int id, bool isBack, FaceSuit shown) : CardForViewBase(id, eCard::NORMAL, isBack), _shown(shown) {}

    eCardFace Face() const { return _shown.face; }
    eSuit Suit() const { return _shown.suit; }

private:
    FaceSuit _shown;
};

// Has no face or suit to ask for, so a listener gets just what the base holds.
class ModelTriPeaks::WildCardView final : public CardForViewBase {
public:
    WildCardView(int id, bool isBack) : CardForViewBase(id, eCard::WILD, isBack) {}
};

class ModelTriPeaks::CardsToTalonView final : public CardForViewBase {
public:
    // The count is copied. A view built with 5 still reads 5 after the card's SetCardsCount(3).
    CardsToTalonView(int id, bool isBack, int cardsCount)
        : CardForViewBase(id, eCard::CARDS_TO_TALON, isBack), _cardsCount(cardsCount) {}

    int CardsCount() const { return _cardsCount; }

private:
    int _cardsCount;
};

class ModelTriPeaks::WindMillCardView final : public CardForViewBase {
public:
    WindMillCardView(int id, bool isBack) : CardForViewBase(id, eCard::WIND_MILL, isBack) {}
};

class ModelTriPeaks::DoubleNominalCardView final : public CardForViewBase {
public:
    // The pairs stay in the order given: Face1 belongs with Suit1 and Face2 with Suit2. Mixing
    // them would describe a card that is not there.
    DoubleNominalCardView(int id, bool isBack, FaceSuit first, FaceSuit second)
        : CardForViewBase(id, eCard::DOUBLE_NOMINAL, isBack), _first(first), _second(second) {}

    eCardFace Face1() const { return _first.face; }
    eSuit Suit1() const { return _first.suit; }
    eCardFace Face2() const { return _second.face; }
    eSuit Suit2() const { return _second.suit; }

private:
    FaceSuit _first;
    FaceSuit _second;
};

class ModelTriPeaks::ChangeNominalCardView final : public CardForViewBase {
public:
    // Both the direction flag and the face belong to the moment of building. A view made before
    // UpdateChangeNominalCards does not follow the card to its next face.
    ChangeNominalCardView(int id, bool isBack, bool isUp, FaceSuit shown)
        : CardForViewBase(id, eCard::CHANGE_NOMINAL, isBack), _isUp(isUp), _shown(shown) {}

    bool IsUp() const { return _isUp; }
    eCardFace Face() const { return _shown.face; }
    eSuit Suit() const { return _shown.suit; }

private:
    bool _isUp;
    FaceSuit _shown;
};

// Carries a face but no suit, unlike a normal card.
class ModelTriPeaks::GoldCardView final : public CardForViewBase {
public:
    GoldCardView(int id, bool isBack, eCardFace face) : CardForViewBase(id, eCard::GOLDEN, isBack), _face(face) {}

    eCardFace Face() const { return _face; }

private:
    eCardFace _face;
};

class ModelTriPeaks::CatCardView final : public CardForViewBase {
public:
    CatCardView(int id, bool isBack, int catId, int neededClewsCount, int allClewsCount)
        : CardForViewBase(id, eCard::CAT, isBack),
          _catId(catId),
          _neededClewsCount(neededClewsCount),
          _allClewsCount(allClewsCount) {}

    // The number that links a cat to its wool: BSCatClewView::CatId holds the same kind of id.
    int CatId() const { return _catId; }
    /// Below 0 when a boost brought more than the cat wanted.
    int NeededClewsCount() const { return _neededClewsCount; }
    // Unlike the needed count, this is passed in separately and not worked out from it. A cat that
    // wanted 1 more and got 3 from a boost reads -2 as needed, so test for "0 or less" and not for
    // "equal to 0".
    int AllClewsCount() const { return _allClewsCount; }

private:
    int _catId;
    int _neededClewsCount;
    int _allClewsCount;
};

class ModelTriPeaks::LockView final : public CardForViewBase {
public:
    // The list must not be null, because Locks() dereferences it unchecked. Sharing it keeps it
    // alive for as long as the view lives, and the const stops a listener from changing the lock
    // through it. Anyone who needs the parts as they were at the event must copy the vector.
    LockView(int id, std::shared_ptr<const std::vector<ILockPart>> locks)
        : CardForViewBase(id, eCard::LOCK, false), _locks(std::move(locks)) {}

    /// The parts still closed. The one live value in a snapshot: it is the lock's own list, as it is when read.
    const std::vector<ILockPart>& Locks() const { return *_locks; }

private:
    std::shared_ptr<const std::vector<ILockPart>> _locks;
};

class ModelTriPeaks::LockedAreaView final : public CardForViewBase {
public:
    // Built as never lying on its back, like the lock and the ladder: these constructors take no
    // isBack and pass false.
    LockedAreaView(int id, float width, float height)
        : CardForViewBase(id, eCard::LOCKED_AREA, false), _width(width), _height(height) {}

    /// Both are 0 for an area that has left the field.
    float Width() const { return _width; }
    float Height() const { return _height; }

private:
    float _width;
    float _height;
};

class ModelTriPeaks::LadderCardView final : public CardForViewBase {
public:
    explicit LadderCardView(int id) : CardForViewBase(id, eCard::LADDER, false) {}
};

class ModelTriPeaks::QuestItemCardView final : public CardForViewBase {
public:
    QuestItemCardView(int id, bool isBack, eQuestItem questItem)
        : CardForViewBase(id, eCard::QUEST_ITEM, isBack), _questItem(questItem) {}

    eQuestItem QuestItem() const { return _questItem; }

private:
    eQuestItem _questItem;
};

class ModelTriPeaks::DoveCardView final : public CardForViewBase {
public:
    DoveCardView(int id, bool isBack) : CardForViewBase(id, eCard::DOVE, isBack) {}
};

class ModelTriPeaks::LetterCardView final : public CardForViewBase {
public:
    LetterCardView(int id, bool isBack) : CardForViewBase(id, eCard::LETTER, isBack) {}
};

class ModelTriPeaks::BSBombView final : public BloodsuckerForViewBase {
public:
    // The card's picture is moved into the base, so a listener can tell where the bomb sits
    // without asking the model. Whether the bomb is armed is not part of the view.
    BSBombView(int id, CardViewPtr card, int stepsCount)
        : BloodsuckerForViewBase(id, eBloodsucker::BOMB, std::move(card)), _stepsCount(stepsCount) {}

    int StepsCount() const { return _stepsCount; }

private:
    int _stepsCount;
};

class ModelTriPeaks::BSCatClewView final : public BloodsuckerForViewBase {
public:
    // catId names the cat that this wool belongs to, not the card it is attached to.
    BSCatClewView(int id, CardViewPtr card, int catId)
        : BloodsuckerForViewBase(id, eBloodsucker::CAT_CLEW, std::move(card)), _catId(catId) {}

    int CatId() const { return _catId; }

private:
    int _catId;
};

class ModelTriPeaks::BSLeavesView final : public BloodsuckerForViewBase {
public:
    // The eLeaveState is left out, so a listener cannot read from this view whether the leaves are
    // hidden or already gone.
    BSLeavesView(int id, CardViewPtr card) : BloodsuckerForViewBase(id, eBloodsucker::LEAVES, std::move(card)) {}
};

}  // namespace ottra::model
