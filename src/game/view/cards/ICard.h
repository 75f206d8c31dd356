#pragma once

#include <optional>
#include <string_view>

#include "base/Lifetime.h"
#include "base/Ref.h"
#include "engine/Math.h"
#include "game/view/places/sCardPosComplex.h"
#include "model/special/Vocabulary.h"

namespace ottra {
class Transform;
}

namespace ottra::game {
class ICardDragBehaviour;
}

namespace ottra::game::view {

/// Whether a view card passes taps on. Only ENABLE does; DISABLE keeps the ordinary look, DISABLE_NON_AREA (the card
/// lies outside the visible part of a scrolling table) also looks dimmed.
enum class eCardEnable { ENABLE, DISABLE, DISABLE_NON_AREA };
constexpr auto EnumNames(eCardEnable) {
    return NamesInOrder<eCardEnable>("ENABLE", "DISABLE", "DISABLE_NON_AREA");
}

/// A card of the level as the player sees it: a scene object made by the card factory, held by one place at a time.
/// It keeps no rules; it shows a kind, a face or a back, and its attachments, and hands taps to its place.
/// Positions are world units of the table, angles degrees anticlockwise.
class ICard : public virtual Lifetime {
public:
    virtual ~ICard() = default;

    /// True for the kinds that flip and fly; the obstacle kinds only fade.
    virtual bool IsAnimated() const = 0;
    virtual model::eCard Type() const = 0;
    /// The model's card id.
    virtual int Id() const = 0;

    virtual Vec2 Pos() const = 0;
    virtual void SetPos(Vec2 pos) = 0;
    virtual float Rot() const = 0;
    virtual void SetRot(float degrees) = 0;
    /// Uniform; the getter reads the x of the local scale.
    virtual float Scale() const = 0;
    virtual void SetScale(float scale) = 0;
    /// The getter fills every member; the setter applies only those present: position, then rotation, then scale.
    virtual sCardPosComplex PosComplex() const = 0;
    void SetPosComplex(const sCardPosComplex& pos);

    /// True while the back is shown.
    virtual bool IsShirt() const = 0;

    /// Destroys the card's object with its attachments.
    virtual void Destroy() = 0;
    /// Back under the object that the card was made under, keeping its place in the world.
    virtual void RemoveFromCurrentContainer() = 0;
    /// Moves the card under `container`, keeping its place in the world unless `offset` (local) is given; then sets
    /// the sorting order and remembers who gets its taps.
    virtual void InsertTo(Transform& container, int sortOrder, std::optional<model::eCardPlace> place,
                          std::optional<Vec2> offset, Ref<ICardDragBehaviour> dragBehaviour) = 0;
    virtual void UpdateSortOrder(int sortOrder) = 0;
    /// Moves the card and everything below it to that render layer.
    virtual void SetLayer(std::string_view layerName) = 0;
    virtual void SetColor(Color color) = 0;
    /// The rectangle of a development outline; play never draws it.
    virtual void SetDebugGizmo(float width, float height) = 0;
    /// A value equal to the current one does nothing.
    virtual void SetCardEnable(eCardEnable cardEnable) = 0;
    virtual eCardEnable CardEnable() const = 0;
    /// A factor on a place's card scale, or none. Only the double card has one, on the field.
    virtual std::optional<float> GetPlacementScaleMul(model::eCardPlace place) const = 0;
    /// Attachments are drawn 8 above it; the topmost card under the pointer takes the tap.
    virtual int SortingOrder() const = 0;

    /// The same card as one of the kind interfaces (`ICardNormal`, `ICardLock`, ...), or empty.
    template <class T>
    Ref<T> To() {
        return Ref<ICard>(this).template As<T>();
    }
};

}  // namespace ottra::game::view
