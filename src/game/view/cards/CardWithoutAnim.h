#pragma once

#include "game/view/cards/Card.h"

namespace ottra {
class SpriteRenderer;
}

namespace ottra::game::view {

/// An obstacle card: it neither flips nor flies, and its only look of its own is a colour, which fades it out when
/// the level is lost. Kinds give some looks a turn of their own.
class CardWithoutAnim : public Card {
public:
    static constexpr float LOSE_EFF_TIME = 0.5f;  ///< Seconds.

    static void Describe(Schema<CardWithoutAnim>& schema);

    bool IsAnimated() const final { return false; }

    /// The colour that the kind's pictures share.
    virtual Color Col() const = 0;
    virtual void SetCol(Color color) = 0;

    // ICardFx: all empty but the loss.
    void RotateTo(bool isShirt, eCardRotate cardRotate, float time, Callback clbk = {}) override;
    void ShowShake(float time, eCardShake cardShake, Callback clbk = {}) override;
    void Jump(float time, eCardJump cardJump, Callback clbk = {}) override;
    void PlayCreationField() override {}
    void PlayCreationTalon() override {}
    void PlayWildApply() override {}
    void PlayWildApplyUndo() override {}
    void PlayBoostCut() override {}
    void PlayBoostCutJump() override {}
    void PlayWindmillComing() override {}
    void PlayWindmillToTalon() override {}
    void PlayWindmillWork() override {}
    void PlayWindmillEffect() override {}
    void PlayBoostWildComing() override {}
    void PlayBoostWildPlacement() override {}
    void PlayJumpWild() override {}
    float PlayBombExplosionEffect(Vec2 /*epicentre*/) override { return 0; }
    void PlayLevelLose(float time) override;
    void PlayDoveWithLetter() override {}
    void PlayDoveWithLetterDisappear() override {}

protected:
    void UpdateView() override {}
    void SetSortingOrder(int sortingOrder) override;
    /// The shadow under a card-shaped kind follows the kind's colour, at its own strength.
    void ShadeLike(Color color);
    /// Moves `Col` to `to` over `time` seconds, linearly; nothing but the card's end stops it.
    void FadeCol(Color from, Color to, float time);

    void OnAwake() override;

private:
    Ref<SpriteRenderer> _shadow;
    float _shadowAlpha = 1;
};

}  // namespace ottra::game::view
