#pragma once

#include <vector>

#include "game/view/cards/Card.h"

namespace ottra {
class AnimationController;
class Drawable;
class MeshRenderer;
class SpriteRenderer;
}  // namespace ottra

namespace ottra::game::view {

/// A card whose looks are states of its animator: flips, jumps, shakes and the boosts' moves are triggers, the clips
/// live in the card's animation file. Three sprite meshes draw it (shadow, back, face), a gloss lies over them, and
/// sliced copies show it cut in two.
class CardAnimated : public Card {
public:
    static constexpr const char* TRIGGER_TO_FRONT = "ToFront";
    static constexpr const char* TRIGGER_TO_BACK = "ToBack";
    static constexpr const char* TRIGGER_TO_FRONT_DECK = "ToFrontDeck";
    static constexpr const char* TRIGGER_TO_BACK_DECK = "ToBackDeck";
    static constexpr const char* TRIGGER_TO_FRONT_FAST = "ToFrontFast";
    static constexpr const char* TRIGGER_SHAKE = "Shake";
    static constexpr const char* TRIGGER_SHAKE_UNDO = "ShakeUndo";
    static constexpr const char* TRIGGER_JUMP_LEFT = "JumpLeft";
    static constexpr const char* TRIGGER_JUMP_RIGHT = "JumpRight";
    static constexpr const char* TRIGGER_CREATE_FIELD = "CreateField";
    static constexpr const char* TRIGGER_CREATE_TALON = "CreateTalon";
    static constexpr const char* TRIGGER_WILD_ALERT = "BlikingWildAlert";
    static constexpr const char* TRIGGER_WILD_APPLY = "WildApply";
    static constexpr const char* TRIGGER_WILD_APPLY_UNDO = "WildApplyUndo";
    static constexpr const char* TRIGGER_WILD_BOOST_COMING = "WildBoostComing";
    static constexpr const char* TRIGGER_WILD_BOOST_PLACEMENT = "WildBoostPlacement";
    static constexpr const char* TRIGGER_WINDMILL_COMING = "WindmillComing";
    static constexpr const char* TRIGGER_WINDMILL_TO_TALON = "WindmillToTalon";
    static constexpr const char* TRIGGER_WINDMILL_WORK = "WindmillWork";
    static constexpr const char* TRIGGER_WINDMILL_EFFECT = "WindmillEffect";
    static constexpr const char* TRIGGER_BOOST_CUT_JUMP = "BoostCutJump";
    static constexpr const char* TRIGGER_BOOST_CUT = "BoostCut";
    static constexpr const char* TRIGGER_TO_ACTIVE = "ToActive";
    static constexpr const char* TRIGGER_TO_INACTIVE = "ToInactive";
    static constexpr const char* TRIGGER_DOVE_WITH_LETTER = "DoveWithLetter";
    static constexpr const char* TRIGGER_DOVE_WITH_LETTER_DISAPPEAR = "DoveWithLetterDisappear";

    static constexpr float EXPL_WAVE_VEL = 3500;      ///< Units per second.
    static constexpr float EXPL_OFFSET = 15;          ///< Units.
    static constexpr float EXPL_BOUNCE_TIME = 0.15f;  ///< Seconds, out and back.

    static void Describe(Schema<CardAnimated>& schema);

    void SetColor(Color color) override;

    // ICardFx
    void RotateTo(bool isShirt, eCardRotate cardRotate, float time, Callback clbk = {}) override;
    void ShowShake(float time, eCardShake cardShake, Callback clbk = {}) override;
    void Jump(float time, eCardJump cardJump, Callback clbk = {}) override;
    void PlayCreationField() override;
    void PlayCreationTalon() override;
    void PlayWildApply() override;
    void PlayWildApplyUndo() override;
    void PlayBoostCut() override;
    void PlayBoostCutJump() override;
    void PlayWindmillComing() override;
    void PlayWindmillToTalon() override;
    void PlayWindmillWork() override;
    void PlayWindmillEffect() override;
    void PlayBoostWildComing() override;
    void PlayBoostWildPlacement() override;
    void PlayJumpWild() override;
    float PlayBombExplosionEffect(Vec2 epicentre) override;
    void PlayLevelLose(float time) override;
    void PlayDoveWithLetter() override;
    void PlayDoveWithLetterDisappear() override;

protected:
    void UpdateView() final;
    void OnAwake() override;
    void OnInit() override;
    void SetSortingOrder(int sortingOrder) override;
    /// The base sets the enable look; kinds then put their skins on the meshes.
    virtual void OnUpdateView(MeshRenderer& backMesh, MeshRenderer& frontMesh, bool isShirt);

    MeshRenderer& FrontMesh() const { return *_frontMesh; }

private:
    void SetTrigger(const char* trigger);
    Routine Shove(Vec2 epicentre, float delay);
    Routine FlyAway(Vec2 to, float toRot, float time);

    Ref<MeshRenderer> _shadowMesh;
    Ref<MeshRenderer> _backMesh;
    Ref<MeshRenderer> _frontMesh;
    Ref<SpriteRenderer> _specular;
    std::vector<Ref<MeshRenderer>> _slicedCards;
    Ref<AnimationController> _animationController;
    /// Pieces of a kind's face drawn from its layout, such as the mill's sails; they lie over the face.
    std::vector<Ref<Drawable>> _faceDecor;
};

}  // namespace ottra::game::view
