/*
 * Carries the life of a view card from template copy to destruction. `Create` clones the template
 * and runs `Init`, which keeps the home container and registers the card for taps and drags;
 * `OnDestroy` withdraws both registrations. In between, `InsertTo` gives the card a parent, a draw
 * order and a drag behaviour, and input is passed to that behaviour while the card is enabled.
 * Attachments are kept by id and follow the card's draw order.
 */
#include "game/view/cards/Card.h"

#include "base/Assert.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "game/view/cards/IBloodsuckerFactory.h"
#include "game/view/cards/IBloodsuckerView.h"
#include "game/view/routing/ICardDragBehaviour.h"
#include "game/view/routing/IDragBody.h"
#include "game/view/routing/IInputEventSystem.h"
#include "model/engine/cards/CardForView.h"

namespace ottra::game::view {

void Card::Describe(Schema<Card>& schema) {
    schema.Required("bloodsuckerContainer", &Card::_bloodsuckerContainer);
    schema.Field("bloodsuckerPositionMarker", &Card::_bloodsuckerPositionMarker);
}

// The copy is activated before `Init`, so a kind's `OnInit` works on an active object even if the
// template is inactive.
Ref<ICard> Card::Create(Transform& parent, int id, bool isShirt) const {
    Ref<Card> card = Clone(*this, parent);
    card->Object().SetActive(true);
    card->Init(parent, id, isShirt);
    return card;
}

void Card::Init(Transform& sourceContainer, int id, bool isShirt) {
    _sourceContainer = &sourceContainer;
    _id = id;
    _isShirt = isShirt;
    if (_inputEventSystem) {
        _inputEventSystem->RegisterClick(Ref<IEventObjectBehaviourClick>(this));
        _inputEventSystem->RegisterDrag(Ref<IEventObjectBehaviourDrag>(this));
    }
    OnInit();
}

void Card::OnWake() {
    Assert::Check(static_cast<bool>(_bloodsuckerContainer), "");
    OnAwake();
}

void Card::OnDestroy() {
    if (const Ref<IInputEventSystem>& inputEventSystem = _inputEventSystem.Value()) {
        inputEventSystem->UnregisterClick(*this);
        inputEventSystem->UnregisterDrag(*this);
    }
}

Vec2 Card::Pos() const {
    return GetTransform().Position();
}

void Card::SetPos(Vec2 pos) {
    GetTransform().SetPosition(pos);
}

float Card::Rot() const {
    return GetTransform().Rotation();
}

void Card::SetRot(float degrees) {
    GetTransform().SetRotation(degrees);
}

// `SetScale` sets one factor for the whole card, so x alone stands for it.
float Card::Scale() const {
    return GetTransform().LocalScale().x;
}

void Card::SetScale(float scale) {
    GetTransform().SetLocalScale(scale);
}

sCardPosComplex Card::PosComplex() const {
    return {.Pos = Pos(), .Rot = Rot(), .Scale = Scale()};
}

void Card::Destroy() {
    Object().Destroy();
}

// Only the parent changes: the world pose, draw order and drag behaviour stay as the last
// `InsertTo` left them.
void Card::RemoveFromCurrentContainer() {
    if (_sourceContainer) {
        Object().SetParentKeepingWorld(*_sourceContainer);
    }
}

// The world pose is kept so that the card does not jump when its parent changes; an `offset`, if
// given, then places it relative to the new container. An empty `dragBehaviour` makes the card
// ignore taps and drags. The kind's hook runs last and so sees the new order and behaviour.
void Card::InsertTo(Transform& container, int sortOrder, std::optional<model::eCardPlace> place,
                    std::optional<Vec2> offset, Ref<ICardDragBehaviour> dragBehaviour) {
    Object().SetParentKeepingWorld(container);
    if (offset) {
        GetTransform().SetLocalPosition(*offset);
    }
    SetSortingOrder(sortOrder);
    _dragBehaviour = std::move(dragBehaviour);
    OnInsertToPlacement(place);
}

void Card::SetLayer(std::string_view layerName) {
    Object().SetLayerRecursively(layerName);
}

void Card::SetDebugGizmo(float width, float height) {
    _debugGizmoWidth = width;
    _debugGizmoHeight = height;
}

// The look is refreshed only on a change; a new card starts as ENABLE, so setting ENABLE on it
// does nothing.
void Card::SetCardEnable(eCardEnable cardEnable) {
    if (cardEnable != _cardEnable) {
        _cardEnable = cardEnable;
        UpdateView();
    }
}

// A card at order 100 has its attachments at 108.
void Card::SetSortingOrder(int sortingOrder) {
    _sortingOrder = sortingOrder;
    for (const auto& [id, bloodsucker] : _bloodsuckers) {
        if (bloodsucker) {
            bloodsucker->UpdateSortOrder(sortingOrder + BLOODSUCKER_SORTING_ORDER_OFFSET);
        }
    }
}

Ref<IBloodsuckerView> Card::CreateBloodsucker(const model::ModelBase::IBloodsuckerForView& bloodsucker) {
    if (!Assert::Check(!_bloodsuckers.contains(bloodsucker.Id()), "Bloodsucker has been already added. ID: {0}",
                       bloodsucker.Id())) {
        return {};
    }
    // Without a marker in the layout, the container itself gives the position.
    const Transform& marker = _bloodsuckerPositionMarker ? *_bloodsuckerPositionMarker : *_bloodsuckerContainer;
    Ref<IBloodsuckerView> view = _bloodsuckerFactory->Create(*_bloodsuckerContainer, marker, bloodsucker);
    if (!view) {
        return {};
    }
    // The card's order and layer were set before this view existed, so it has to be given both
    // now.
    view->UpdateSortOrder(_sortingOrder + BLOODSUCKER_SORTING_ORDER_OFFSET);
    view->SetLayer(Object().Layer());
    _bloodsuckers[view->Id()] = view;
    return view;
}

// The view is handed back undestroyed; an unknown id gives an empty reference.
Ref<IBloodsuckerView> Card::RemoveBloodsucker(int bloodsuckerId) {
    const auto found = _bloodsuckers.find(bloodsuckerId);
    if (found == _bloodsuckers.end()) {
        return {};
    }
    Ref<IBloodsuckerView> view = found->second;
    _bloodsuckers.erase(found);
    return view;
}

Ref<IBloodsuckerView> Card::TryGetBloodsucker(int bloodsuckerId) const {
    const auto found = _bloodsuckers.find(bloodsuckerId);
    return found != _bloodsuckers.end() ? found->second : Ref<IBloodsuckerView>();
}

// The map is ordered by id, so among several of one type the lowest id is returned.
Ref<IBloodsuckerView> Card::TryGetBloodsucker(model::eBloodsucker type) const {
    for (const auto& [id, bloodsucker] : _bloodsuckers) {
        if (bloodsucker && bloodsucker->Type() == type) {
            return bloodsucker;
        }
    }
    return {};
}

void Card::OnMeClick() {
    if (_dragBehaviour && _cardEnable == eCardEnable::ENABLE) {
        _dragBehaviour->OnClick(Ref<ICard>(this));
    }
}

// An empty result means that no drag starts.
Ref<IDragBody> Card::OnDragBegin() {
    if (_dragBehaviour && _cardEnable == eCardEnable::ENABLE) {
        return _dragBehaviour->OnBeginDrag(Ref<ICard>(this));
    }
    return {};
}

}  // namespace ottra::game::view
