#pragma once

#include <map>
#include <optional>

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "game/view/cards/ICard.h"
#include "game/view/cards/ICardBloodsucker.h"
#include "game/view/cards/ICardFx.h"
#include "game/view/routing/IEventObjectBehaviour.h"

namespace ottra::game {
class IInputEventSystem;
}

namespace ottra::game::view {

class IBloodsuckerFactory;

/// What every kind of view card shares: its pose, its place and draw order, its tap state and its attachments.
/// A kind is a layout whose root has one of the derived components; the card factory copies it per card.
class Card : public Component,
             public virtual ICard,
             public ICardFx,
             public ICardBloodsucker,
             public IEventObjectBehaviourClick,
             public IEventObjectBehaviourDrag {
public:
    /// Attachments are drawn this many sorting steps above their card.
    static constexpr int BLOODSUCKER_SORTING_ORDER_OFFSET = 8;

    static void Describe(Schema<Card>& schema);

    /// Called on a template: a copy under `parent`, awake and initialised.
    Ref<ICard> Create(Transform& parent, int id, bool isShirt) const;

    // ICard
    int Id() const final { return _id; }
    Vec2 Pos() const final;
    void SetPos(Vec2 pos) final;
    /// As the card stands on the screen, also while a container that turns holds it.
    float Rot() const final;
    void SetRot(float degrees) final;
    float Scale() const final;
    void SetScale(float scale) final;
    sCardPosComplex PosComplex() const final;
    bool IsShirt() const final { return _isShirt; }
    void Destroy() final;
    void RemoveFromCurrentContainer() final;
    void InsertTo(Transform& container, int sortOrder, std::optional<model::eCardPlace> place,
                  std::optional<Vec2> offset, Ref<ICardDragBehaviour> dragBehaviour) final;
    void UpdateSortOrder(int sortOrder) final { SetSortingOrder(sortOrder); }
    void SetLayer(std::string_view layerName) final;
    void SetDebugGizmo(float width, float height) final;
    void SetCardEnable(eCardEnable cardEnable) final;
    eCardEnable CardEnable() const final { return _cardEnable; }
    int SortingOrder() const final { return _sortingOrder; }

    // ICardBloodsucker
    Ref<IBloodsuckerView> CreateBloodsucker(const model::ModelBase::IBloodsuckerForView& bloodsucker) final;
    Ref<IBloodsuckerView> RemoveBloodsucker(int bloodsuckerId) final;
    Ref<IBloodsuckerView> TryGetBloodsucker(int bloodsuckerId) const final;
    Ref<IBloodsuckerView> TryGetBloodsucker(model::eBloodsucker type) const final;

    // IEventObjectBehaviourClick, IEventObjectBehaviourDrag
    Transform& RegisteredTransform() const final { return GetTransform(); }
    void OnMeClick() final;
    Ref<IDragBody> OnDragBegin() final;

    // The kinds' own.
    bool IsAnimated() const override { return true; }
    std::optional<float> GetPlacementScaleMul(model::eCardPlace /*place*/) const override { return std::nullopt; }
    void SetColor(Color /*color*/) override {}

protected:
    virtual void UpdateView() = 0;
    virtual void OnAwake() {}
    virtual void OnInit() {}
    virtual void OnInsertToPlacement(std::optional<model::eCardPlace> /*place*/) {}
    /// Kinds that override it call the base.
    void OnDestroy() override;
    /// Kinds draw their own layers from here; the base moves the attachments along.
    virtual void SetSortingOrder(int sortingOrder);

    void StoreShirt(bool isShirt) { _isShirt = isShirt; }

private:
    void OnWake() final;
    void Init(Transform& sourceContainer, int id, bool isShirt);

    Ref<Transform> _bloodsuckerContainer;
    Ref<Transform> _bloodsuckerPositionMarker;
    DIVar<IInputEventSystem> _inputEventSystem;
    DIVar<IBloodsuckerFactory> _bloodsuckerFactory;
    int _id = 0;
    Ref<Transform> _sourceContainer;
    Ref<ICardDragBehaviour> _dragBehaviour;
    std::optional<float> _debugGizmoWidth;
    std::optional<float> _debugGizmoHeight;
    eCardEnable _cardEnable = eCardEnable::ENABLE;
    int _sortingOrder = 0;
    bool _isShirt = false;
    std::map<int, Ref<IBloodsuckerView>> _bloodsuckers;
};

}  // namespace ottra::game::view
