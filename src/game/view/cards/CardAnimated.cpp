/*
 * Plays a card's effects, mostly by setting triggers on its animator. Two effects move the card
 * from code instead: the shove of a bomb's blast and the flight when the level is lost, both run
 * as coroutines that write its position. Flips also store the new side, which later decides the
 * sprite used for a cut card. The callbacks given to flips, shakes and jumps run at once, not at
 * the end of the clip, and the `time` given to them is not used, so a caller must do its own
 * waiting.
 */
#include "game/view/cards/CardAnimated.h"

#include <memory>

#include "base/Assert.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Material.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/schema/Schema.h"
#include "platform/Platform.h"
#include "ui/motion/AnimationController.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra::game::view {
namespace {

/// How far a card flies from the table's centre when the level is lost, in units.
constexpr float LOSE_FLIGHT = 2048;
/// How far it spins meanwhile, either way, in degrees.
constexpr float LOSE_SPIN = 500;

// The four flips form one group, handed to the animation controller with whichever of them
// `RotateTo` sets.
const AnimationController::Triggers FLIPS = {CardAnimated::TRIGGER_TO_BACK, CardAnimated::TRIGGER_TO_FRONT,
                                             CardAnimated::TRIGGER_TO_BACK_DECK, CardAnimated::TRIGGER_TO_FRONT_DECK};

}  // namespace

void CardAnimated::Describe(Schema<CardAnimated>& schema) {
    schema.Inherit<Card>();
    schema.Required("shadowMesh", &CardAnimated::_shadowMesh);
    schema.Required("backMesh", &CardAnimated::_backMesh);
    schema.Required("frontMesh", &CardAnimated::_frontMesh);
    schema.Required("specular", &CardAnimated::_specular);
    schema.Field("slicedCards", &CardAnimated::_slicedCards);
    schema.Required("animationController", &CardAnimated::_animationController);
    schema.Field("faceDecor", &CardAnimated::_faceDecor);
}

void CardAnimated::OnAwake() {
    Assert::Check(_shadowMesh && _backMesh && _frontMesh && _specular && _animationController, "");
}

// `Init` has stored the side by now. A face-down card sends no trigger, so the animator's initial
// state has to be the one that shows the back.
void CardAnimated::OnInit() {
    if (!IsShirt()) {
        SetTrigger(TRIGGER_TO_FRONT_FAST);
    }
}

void CardAnimated::UpdateView() {
    OnUpdateView(*_backMesh, *_frontMesh, IsShirt());
}

// ENABLE and DISABLE look the same; only DISABLE_NON_AREA has the inactive look. The opposite
// trigger is reset first, so that one still pending cannot undo the new look after two quick
// changes.
void CardAnimated::OnUpdateView(MeshRenderer& /*backMesh*/, MeshRenderer& /*frontMesh*/, bool /*isShirt*/) {
    switch (CardEnable()) {
        case eCardEnable::ENABLE:
        case eCardEnable::DISABLE:
            _animationController->ResetTrigger(TRIGGER_TO_INACTIVE);
            SetTrigger(TRIGGER_TO_ACTIVE);
            break;
        case eCardEnable::DISABLE_NON_AREA:
            _animationController->ResetTrigger(TRIGGER_TO_ACTIVE);
            SetTrigger(TRIGGER_TO_INACTIVE);
            break;
    }
}

// At order 100 the shadow is drawn at 100, the back at 101, the face, slices and decor at 102 and
// the gloss at 103. A layer added here must stay below the attachments, which start at 108.
void CardAnimated::SetSortingOrder(int sortingOrder) {
    Card::SetSortingOrder(sortingOrder);
    _shadowMesh->SetSortingOrder(sortingOrder);
    _backMesh->SetSortingOrder(sortingOrder + 1);
    _frontMesh->SetSortingOrder(sortingOrder + 2);
    for (const Ref<MeshRenderer>& slice : _slicedCards) {
        slice->SetSortingOrder(sortingOrder + 2);
    }
    // Equal to the face: being its children, they are drawn after it.
    for (const Ref<Drawable>& decor : _faceDecor) {
        decor->SetSortingOrder(sortingOrder + 2);
    }
    _specular->SetSortingOrder(sortingOrder + 3);
}

// The animator stays off afterwards, as this class does not switch it on again. The sliced copies
// keep their own colour.
void CardAnimated::SetColor(Color color) {
    // The animator would write its own colours over these.
    if (_animationController->AnimatorEnable()) {
        _animationController->SetAnimatorEnable(false);
    }
    _frontMesh->SetColor(color);
    _backMesh->SetColor(color);
    _shadowMesh->SetColor(color);
    _specular->SetColor(color);
    for (const Ref<Drawable>& decor : _faceDecor) {
        decor->SetColor(color);
    }
}

void CardAnimated::SetTrigger(const char* trigger) {
    _animationController->SetTrigger(trigger);
}

// A card already on the wanted side gets no trigger, so the clip does not replay, but the callback
// still runs and the caller's sequence goes on. The side is stored before the clip plays, so
// `IsShirt` tells the target side during the flip. For example, a face-up card asked for its back
// with DECK gets "ToBackDeck".
void CardAnimated::RotateTo(bool isShirt, eCardRotate cardRotate, float /*time*/, Callback clbk) {
    if (isShirt != IsShirt()) {
        StoreShirt(isShirt);
        const bool isDeck = cardRotate == eCardRotate::DECK;
        const char* trigger = isShirt ? (isDeck ? TRIGGER_TO_BACK_DECK : TRIGGER_TO_BACK)
                                      : (isDeck ? TRIGGER_TO_FRONT_DECK : TRIGGER_TO_FRONT);
        _animationController->SetTrigger(trigger, FLIPS);
    }
    if (clbk) {
        clbk();
    }
}

void CardAnimated::ShowShake(float /*time*/, eCardShake cardShake, Callback clbk) {
    SetTrigger(cardShake == eCardShake::UNDO ? TRIGGER_SHAKE_UNDO : TRIGGER_SHAKE);
    if (clbk) {
        clbk();
    }
}

// Any value other than LEFT jumps to the right.
void CardAnimated::Jump(float /*time*/, eCardJump cardJump, Callback clbk) {
    SetTrigger(cardJump == eCardJump::LEFT ? TRIGGER_JUMP_LEFT : TRIGGER_JUMP_RIGHT);
    if (clbk) {
        clbk();
    }
}

void CardAnimated::PlayCreationField() {
    SetTrigger(TRIGGER_CREATE_FIELD);
}

void CardAnimated::PlayCreationTalon() {
    SetTrigger(TRIGGER_CREATE_TALON);
}

void CardAnimated::PlayWildApply() {
    SetTrigger(TRIGGER_WILD_APPLY);
}

void CardAnimated::PlayWildApplyUndo() {
    SetTrigger(TRIGGER_WILD_APPLY_UNDO);
}

void CardAnimated::PlayBoostCut() {
    // A kind without slices skips the material and only gets the trigger.
    if (!_slicedCards.empty() && _slicedCards.front()) {
        // The pieces show the card as it looked when it was cut.
        auto material = std::make_shared<Material>();
        // The pieces get a copy because a texture written into the shared material would show on
        // everything else that uses it. If there is none to copy, a default material takes the
        // texture.
        if (const MaterialPtr& shared = _slicedCards.front()->SharedMaterial()) {
            *material = *shared;
        }
        material->texture = (IsShirt() ? _backMesh : _frontMesh)->GetSprite();
        for (const Ref<MeshRenderer>& slice : _slicedCards) {
            slice->SetSharedMaterial(material);
        }
    }
    SetTrigger(TRIGGER_BOOST_CUT);
}

void CardAnimated::PlayBoostCutJump() {
    SetTrigger(TRIGGER_BOOST_CUT_JUMP);
}

void CardAnimated::PlayWindmillComing() {
    SetTrigger(TRIGGER_WINDMILL_COMING);
}

void CardAnimated::PlayWindmillToTalon() {
    SetTrigger(TRIGGER_WINDMILL_TO_TALON);
}

void CardAnimated::PlayWindmillWork() {
    SetTrigger(TRIGGER_WINDMILL_WORK);
}

void CardAnimated::PlayWindmillEffect() {
    SetTrigger(TRIGGER_WINDMILL_EFFECT);
}

void CardAnimated::PlayBoostWildComing() {
    SetTrigger(TRIGGER_WILD_BOOST_COMING);
}

void CardAnimated::PlayBoostWildPlacement() {
    SetTrigger(TRIGGER_WILD_BOOST_PLACEMENT);
}

void CardAnimated::PlayJumpWild() {
    SetTrigger(TRIGGER_WILD_ALERT);
}

void CardAnimated::PlayDoveWithLetter() {
    SetTrigger(TRIGGER_DOVE_WITH_LETTER);
}

void CardAnimated::PlayDoveWithLetterDisappear() {
    SetTrigger(TRIGGER_DOVE_WITH_LETTER_DISAPPEAR);
}

// The blast travels outwards, so farther cards react later. A card 700 units away waits 700 / 3500
// = 0.2 seconds and the method returns 0.35, the time until it is back at rest.
float CardAnimated::PlayBombExplosionEffect(Vec2 epicentre) {
    const float delay = Distance(epicentre, Pos()) / EXPL_WAVE_VEL;
    StartRoutine(Shove(epicentre, delay));
    return delay + EXPL_BOUNCE_TIME;
}

Routine CardAnimated::Shove(Vec2 epicentre, float delay) {
    co_await Seconds{delay};
    // Read after the wait, so the card bounces about the place where it stands when the wave
    // arrives, even if it has moved since the call.
    const Vec2 rest = Pos();
    const Vec2 pushed = rest + Normalized(rest - epicentre) * EXPL_OFFSET;
    const auto place = [this](Vec2 pos) { SetPos(pos); };
    // Half the bounce time goes out, slowing down, and half comes back, speeding up; the second
    // leg ends at `rest`, so the shove leaves no lasting shift.
    co_await CoroutineInterpolator::InterpolateUnmanaged(this, rest, pushed, EXPL_BOUNCE_TIME / 2, place, {},
                                                         INTERPOLATE_TYPE_SIN_DECEL);
    co_await CoroutineInterpolator::InterpolateUnmanaged(this, pushed, rest, EXPL_BOUNCE_TIME / 2, place, {},
                                                         INTERPOLATE_TYPE_SIN_ACEL);
}

// The direction is the card's position taken from the origin, so the cards scatter outwards. One
// at (300, 400) has the direction (0.6, 0.8) and flies to (1528.8, 2038.4). A `side` of 0 spins it
// by -500 degrees and 1 by +500.
void CardAnimated::PlayLevelLose(float time) {
    const Vec2 to = Pos() + Normalized(Pos()) * LOSE_FLIGHT;
    const int side = platform::Current().random.Range(0, 2);
    StartRoutine(FlyAway(to, Rot() + static_cast<float>(side * 2) * LOSE_SPIN - LOSE_SPIN, time));
}

// One `t` drives both position and angle, so they finish together. The angle is interpolated as a
// plain number, which keeps the whole spin: 500 degrees is a full turn and 140 more.
Routine CardAnimated::FlyAway(Vec2 to, float toRot, float time) {
    const Vec2 from = Pos();
    const float fromRot = Rot();
    co_await CoroutineInterpolator::InterpolateUnmanaged(this, 0.0f, 1.0f, time, [=, this](float t) {
        SetPos(LerpUnclamped(from, to, t));
        SetRot(LerpUnclamped(fromRot, toRot, t));
    });
}

}  // namespace ottra::game::view
