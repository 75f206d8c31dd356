#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/view/containers/ICardContainer.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra::game {

/// Holds view cards above the table while they play one animation. Made from a template under the card controller,
/// used once and destroyed by `Destroy`; destroying it stops every motion of it, and no callback of it runs after.
class CardContainer : public Component, public virtual ICardContainer {
public:
    static constexpr const char* TOP_LAYER = "main_top";
    static constexpr const char* DEFAULT_LAYER = "Default";

    const std::vector<Ref<view::ICard>>& Cards() const override { return _cards; }
    void Init(std::vector<Ref<view::ICard>> cards, bool isInheritTranform) override;
    void Init(Ref<view::ICard> card, bool isInheritTranform) override;
    std::vector<Ref<view::ICard>> Destroy() override;
    void Wait(float time, Callback clbk) override;
    Vec2 Pos() const override { return GetTransform().Position(); }
    void SetPos(Vec2 pos) override { GetTransform().SetPosition(pos); }

    /// Uniform; reads the x of the local scale.
    float Scale() const { return GetTransform().LocalScale().x; }
    void SetScale(float scale) { GetTransform().SetLocalScale(scale); }
    /// Degrees, anticlockwise.
    float Rot() const { return _rot; }
    void SetRot(float degrees);
    bool IsDestroyed() const { return _isDestroyed; }

protected:
    static constexpr int MIN_SORT_ORDER = 30000;
    static constexpr int SORT_ORDER_STEP = 10;
    /// A little below the others, for kinds whose cards must pass under a flying one.
    static constexpr int LOW_SORT_ORDER = 29800;

    virtual void OnInit() {}
    /// The draw order of the first held card; each next one is 10 above.
    virtual int GetMinSortOrder() const { return MIN_SORT_ORDER; }

    /// A fresh interpolator owned by the container, for motions that run side by side.
    CoroutineInterpolator& NewInterpolator();
    /// `clbk`, unless the container has been destroyed by then: its object lingers until the frame's end.
    Callback UntilDestroyed(Callback clbk);
    /// Moves a card's world position from where it is to `to`.
    void MoveCard(CoroutineInterpolator& interp, const Ref<view::ICard>& card, Vec2 to, float time, Callback clbk,
                  eInterpolation curve);

private:
    /// False for a card destroyed or taken under another holder since `Init`.
    bool IsStillHeld(const Ref<view::ICard>& card) const;

    float _rot = 0;
    bool _isDestroyed = false;
    std::vector<Ref<view::ICard>> _cards;
    std::vector<std::unique_ptr<CoroutineInterpolator>> _interpolators;
};

}  // namespace ottra::game
