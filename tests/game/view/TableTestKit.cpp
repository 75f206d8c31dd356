#include "TableTestKit.h"

#include "model/engine/cards/CardForView.h"

namespace ottra::game::test {

void TestCard::SetRot(float degrees) {
    _rot = degrees;
    GetTransform().SetRotation(degrees);
}

void TestCard::SetPosComplex(const sCardPosComplex& pos) {
    if (pos.Pos) {
        SetPos(*pos.Pos);
    }
    if (pos.Rot) {
        SetRot(*pos.Rot);
    }
    if (pos.Scale) {
        SetScale(*pos.Scale);
    }
}

void TestCard::RemoveFromCurrentContainer() {
    if (!_source) {
        _source = Object().Parent() != nullptr ? &Object().Parent()->GetTransform() : nullptr;
    }
    if (_source) {
        Object().SetParentKeepingWorld(*_source);
    }
}

void TestCard::InsertTo(Transform& container, int sortOrder, std::optional<model::eCardPlace> place,
                        std::optional<Vec2> offset, Ref<ICardDragBehaviour> dragBehaviour) {
    if (!_source) {
        _source = Object().Parent() != nullptr ? &Object().Parent()->GetTransform() : nullptr;
    }
    Object().SetParentKeepingWorld(container);
    if (offset) {
        GetTransform().SetLocalPosition(*offset);
    }
    _sortingOrder = sortOrder;
    _place = place;
    _drag = std::move(dragBehaviour);
}

void TestCard::RotateTo(bool isShirt, view::eCardRotate cardRotate, float /*time*/, Callback clbk) {
    played.push_back(std::string(isShirt ? "ToBack" : "ToFront") +
                     (cardRotate == view::eCardRotate::DECK ? "Deck" : ""));
    if (clbk) {
        clbk();
    }
}

void TestCard::ShowShake(float /*time*/, view::eCardShake cardShake, Callback clbk) {
    played.emplace_back(cardShake == view::eCardShake::UNDO ? "ShakeUndo" : "Shake");
    if (clbk) {
        clbk();
    }
}

void TestCard::Jump(float /*time*/, view::eCardJump cardJump, Callback clbk) {
    played.emplace_back(cardJump == view::eCardJump::LEFT ? "JumpLeft" : "JumpRight");
    if (clbk) {
        clbk();
    }
}

TestCard& MakeCard(int id, model::eCard type, SceneObject& parent, bool isAnimated) {
    SceneObject& object = SceneObject::Create("Card" + std::to_string(id), parent);
    return object.AddComponent<TestCard>(id, type, isAnimated);
}

Ref<view::ICard> TestCardFactory::Create(const model::ModelBase::ICardForView& cardForView,
                                         std::optional<bool> /*isBackForced*/) const {
    const bool isAnimated =
        cardForView.CardType() != model::eCard::LOCK && cardForView.CardType() != model::eCard::LOCKED_AREA &&
        cardForView.CardType() != model::eCard::CAT && cardForView.CardType() != model::eCard::LADDER;
    TestCard& card = MakeCard(cardForView.Id(), cardForView.CardType(), *_root, isAnimated);
    _made.emplace_back(&card);
    return Ref<view::ICard>(&card);
}

Ref<TestCard> TestCardFactory::Made(int id) const {
    for (auto card = _made.rbegin(); card != _made.rend(); ++card) {
        if (*card && (*card)->Id() == id) {
            return *card;
        }
    }
    return nullptr;
}

model::ModelBase::CardViewPtr Snapshot(int id, model::eCard type) {
    return std::make_shared<model::ModelBase::CardForViewBase>(id, type, false);
}

}  // namespace ottra::game::test
