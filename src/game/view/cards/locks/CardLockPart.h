#pragma once

#include <optional>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "game/view/cards/locks/LockSymbols.h"
#include "model/special/LockPart.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class SpriteRenderer;
}

namespace ottra::game::view {

/// One slice of a lock's column: a cap, or a plate showing the colour, suit or face that opens it.
class ICardLockPart : public virtual Lifetime {
public:
    virtual ~ICardLockPart() = default;

    /// Moves to slot `index` of a column of `count`, centred on the lock, over `time` seconds.
    virtual void UpdatePosition(int index, int count, float time) = 0;
    virtual void SetSortingOrder(int sortingOrder) = 0;
    /// Grows from nothing.
    virtual void PlayCreation(float time) = 0;
    /// Shrinks away and is gone.
    virtual void Destroy(float time) = 0;
    /// World position.
    virtual Vec2 Pos() const = 0;
    virtual Color Col() const = 0;
    virtual void SetCol(Color color) = 0;
};

class CardLockPart final : public Component, public ICardLockPart {
public:
    static constexpr float SIZE = 92.25f;  ///< Height of one slot, in table units.

    static void Describe(Schema<CardLockPart>& schema);

    /// Called on a template: a copy under `parent`. A cap has no condition.
    Ref<ICardLockPart> Create(Transform& parent, std::optional<model::ILockPart> part, bool isTop, bool isBottom) const;

    void UpdatePosition(int index, int count, float time) override;
    void SetSortingOrder(int sortingOrder) override;
    void PlayCreation(float time) override;
    void Destroy(float time) override;
    Vec2 Pos() const override;
    Color Col() const override;
    void SetCol(Color color) override;

private:
    void Init(const std::optional<model::ILockPart>& part, bool isTop, bool isBottom);
    void ShowSymbol(const model::ILockPart& part);
    void ShowFace(model::eCardFace face);
    std::vector<SpriteRenderer*> Sprites() const;

    Ref<SpriteRenderer> _top;
    Ref<SpriteRenderer> _middle;
    Ref<SpriteRenderer> _bottom;
    Ref<SpriteRenderer> _icon;
    LockSymbols _symbols;
    std::vector<SpritePtr> _lockSymbolsText;
    Ref<SpriteRenderer> _text;
    CoroutineInterpolator _posInterp{this};
    CoroutineInterpolator _scaleInterp{this};
};

}  // namespace ottra::game::view
