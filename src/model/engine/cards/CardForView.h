#pragma once

#include <memory>
#include <utility>

#include "model/engine/ModelBase.h"
#include "model/special/Vocabulary.h"

namespace ottra::model {

/// A card as it was when an event was raised. Each kind derives a snapshot of its own; all are held by shared_ptr.
class ModelBase::CardForViewBase : public std::enable_shared_from_this<CardForViewBase> {
public:
    CardForViewBase(int id, eCard cardType, bool isBack) : _id(id), _cardType(cardType), _isBack(isBack) {}
    virtual ~CardForViewBase() = default;

    int Id() const { return _id; }
    eCard CardType() const { return _cardType; }
    bool IsBack() const { return _isBack; }

    /// The same snapshot as that of the kind T, or null.
    template <class T>
    std::shared_ptr<const T> To() const {
        return std::dynamic_pointer_cast<const T>(shared_from_this());
    }

private:
    int _id;
    eCard _cardType;
    bool _isBack;
};

/// An attachment, with the card that carries it, as they were when an event was raised.
class ModelBase::BloodsuckerForViewBase : public std::enable_shared_from_this<BloodsuckerForViewBase> {
public:
    BloodsuckerForViewBase(int id, eBloodsucker bsType, CardViewPtr card)
        : _id(id), _bsType(bsType), _card(std::move(card)) {}
    virtual ~BloodsuckerForViewBase() = default;

    int Id() const { return _id; }
    eBloodsucker BSType() const { return _bsType; }
    const CardViewPtr& Card() const { return _card; }

    /// The same snapshot as that of the kind T, or null.
    template <class T>
    std::shared_ptr<const T> To() const {
        return std::dynamic_pointer_cast<const T>(shared_from_this());
    }

private:
    int _id;
    eBloodsucker _bsType;
    CardViewPtr _card;
};

}  // namespace ottra::model
