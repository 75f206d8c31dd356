#pragma once

#include <functional>
#include <vector>

#include "base/Ref.h"
#include "engine/Math.h"
#include "game/view/cards/ICard.h"
#include "model/special/LockPart.h"
#include "model/special/Vocabulary.h"

// What each kind of view card adds to `ICard`: `card->To<ICardLock>()->RemovePart(0, 0.25f)`.

namespace ottra::game::view {

class IBloodsuckerCatClew;

class ICardNormal : public virtual ICard {
public:
    virtual model::eSuit Suit() const = 0;
    virtual model::eCardFace CardFace() const = 0;
    /// Shows that face; also refreshes the back and the enable look.
    virtual void UpdateSuit(model::eSuit suit, model::eCardFace face) = 0;
};

class ICardWild : public virtual ICard {};

class ICardToTalon : public virtual ICard {
public:
    /// Shows "+count".
    virtual void SetCardsCount(int count) = 0;
    /// One fewer, down to 0; the count hides at 0.
    virtual void DecCounter() = 0;
};

class ICardWindmill : public virtual ICard {};

class ICardDoubleNominal : public virtual ICard {
public:
    virtual model::eSuit Suit1() const = 0;
    virtual model::eCardFace CardFace1() const = 0;
    virtual model::eSuit Suit2() const = 0;
    virtual model::eCardFace CardFace2() const = 0;
    virtual void UpdateSuit(model::eSuit suit1, model::eCardFace face1, model::eSuit suit2, model::eCardFace face2) = 0;
};

class ICardChangeNominal : public virtual ICard {
public:
    virtual model::eSuit Suit() const = 0;
    virtual model::eCardFace CardFace() const = 0;
    /// `isUp`: the face steps up with the next move, else down; an arrow says which.
    virtual void UpdateSuit(model::eSuit suit, model::eCardFace face, bool isUp) = 0;
};

class ICardCat : public virtual ICard {
public:
    /// Flies a clew, already taken off its card, in an arc into the basket; `clbk` when the basket has bounced,
    /// about 1.05 s later.
    virtual void FlyClew(Ref<IBloodsuckerCatClew> catClew, std::function<void()> clbk) = 0;
    /// The cat leaves over `time` seconds; the caller destroys the card.
    virtual void PlayDestroy(float time) = 0;
    /// Clews still wanted; `maxCount` is unused.
    virtual void UpdateCounter(int count, int maxCount) = 0;
};

class ICardLock : public virtual ICard {
public:
    /// A column of the conditions between a top and a bottom cap.
    virtual void CreateLocks(const std::vector<model::ILockPart>& parts) = 0;
    /// The condition at `index` (the model's) shrinks away and the column closes up over `time` seconds.
    virtual void RemovePart(int index, float time) = 0;
    virtual void InsertPart(const model::ILockPart& part, int index, float time) = 0;
    /// World position of the condition at `index`; zero for one that does not exist.
    virtual Vec2 GetPartPos(int index) const = 0;
};

class ICardLockedArea : public virtual ICard {
public:
    /// Covers a rectangle of that size, centred on the card, with clouds.
    virtual void CreateClouds(float width, float height) = 0;
    /// The clouds fade away over `time` seconds; the caller destroys the card.
    virtual void PlayDestroy(float time) = 0;
};

class ICardLadder : public virtual ICard {
public:
    /// Shows the ladder; gives the seconds the caller should wait.
    virtual float Show() = 0;
};

class ICardGolden : public virtual ICard {
public:
    virtual model::eCardFace CardFace() const = 0;
    virtual void UpdateSuit(model::eCardFace face) = 0;
};

class ICardQuestItem : public virtual ICard {
public:
    virtual model::eQuestItem Item() const = 0;
    virtual void UpdateSuit(model::eQuestItem item) = 0;
};

class ICardDove : public virtual ICard {
public:
    /// Lights the card, or puts the light out.
    virtual void SetReadyEffect(bool isShow) = 0;
    virtual void DisableEffect() = 0;
};

class ICardLetter : public virtual ICard {
public:
    virtual void SetReadyEffect(bool isShow) = 0;
    virtual void DisableEffect() = 0;
};

}  // namespace ottra::game::view
