#include "model/engine/cards/Card.h"

#include "model/engine/Context.h"
#include "model/engine/Saving.h"

namespace ottra::model {

namespace {

enum class eMsg { CARD_TYPE, ID, CHILD_DATA, IS_BACK, BLOODSUCKERS };

}  // namespace

ModelBase::Card::Card(IContext& context, eCard cardType, int id, bool isBack)
    : _context(context), _cardType(cardType), _id(id), _isBack(isBack), _bloodsuckerManager(context, *this) {}

bool ModelBase::Card::IsCovered() const {
    return _context.Field().Hierarchy().IsCardsAboveExist(_id);
}

bool ModelBase::Card::IsPotentialCanTakeFromField() const {
    return !_isBack && !IsCovered() && _bloodsuckerManager.IsPotentialCanTakeFromField() &&
           IsPotentialCanTakeFromField_w();
}

bool ModelBase::Card::IsCanUseOnField(const Card& cardOnField) const {
    return !cardOnField.IsCovered() && IsCanUseOnField_w(cardOnField);
}

bool ModelBase::Card::IsCanTurnOver() const {
    return _isBack && _context.Field().Hierarchy().IsCardExists(_id) && !IsCovered();
}

bool ModelBase::Card::IsCanAutoTake() const {
    return !_isBack && !IsCovered() && _bloodsuckerManager.IsCanAutoTake() && IsCanAutoTake_w();
}

bool ModelBase::Card::IsCanAutoTake(const CardHierarchy::Card& excludeCard) const {
    return !_isBack && !_context.Field().Hierarchy().IsCardsAboveExist(_id, excludeCard) &&
           _bloodsuckerManager.IsCanAutoTake() && IsCanAutoTake_w();
}

bool ModelBase::Card::IsCanBeRemovedWithBoost() const {
    return _bloodsuckerManager.IsCanBeRemovedWithBoost() && IsCanBeRemovedWithBoost_w();
}

std::vector<eCardFace> ModelBase::Card::CardFaces() const {
    std::vector<eCardFace> faces;
    for (const FaceSuit& pair : FaceSuitPairs()) {
        faces.push_back(pair.face);
    }
    return faces;
}

std::vector<eSuit> ModelBase::Card::Suits() const {
    std::vector<eSuit> suits;
    for (const FaceSuit& pair : FaceSuitPairs()) {
        suits.push_back(pair.suit);
    }
    return suits;
}

void ModelBase::Card::PushBloodsucker(std::unique_ptr<Bloodsucker> bloodsucker) {
    _bloodsuckerManager.Add(std::move(bloodsucker));
}

Msg<> ModelBase::Card::Serialize() const {
    Msg<eMsg> msg;
    msg.Set(eMsg::CARD_TYPE, _cardType);
    msg.Set(eMsg::ID, _id);
    msg.Set(eMsg::IS_BACK, _isBack);
    SetIfPresent(msg, eMsg::CHILD_DATA, Serialize_w());
    msg.Set(eMsg::BLOODSUCKERS, _bloodsuckerManager.Serialize());
    return msg;
}

void ModelBase::Card::Restore(const Msg<>& saved) {
    const auto msg = saved.To<eMsg>();
    // The rules cast a card by its kind, so the two must never disagree.
    if (msg.GetEnum<eCard>(eMsg::CARD_TYPE) != _cardType) {
        throw BadSave("ModelBase.Deserialize: a card is not of the kind that its tag names");
    }
    _id = msg.GetInt(eMsg::ID);
    _isBack = msg.GetBool(eMsg::IS_BACK);
    if (const auto data = msg.GetNetMessage(eMsg::CHILD_DATA)) {
        Deserialize_w(*data);
    }
    _bloodsuckerManager.Deserialize(RequireMessage(msg, eMsg::BLOODSUCKERS));
}

std::vector<ModelBase::CardViewPtr> CreateCardsForView(const ModelBase::CardList& cards) {
    std::vector<ModelBase::CardViewPtr> views;
    views.reserve(cards.size());
    for (const ModelBase::CardPtr& card : cards) {
        views.push_back(card->CreateCardForView());
    }
    return views;
}

}  // namespace ottra::model
