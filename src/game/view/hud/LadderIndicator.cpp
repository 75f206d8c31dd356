/*
 * Shows either the ladder icon, count and arrows or the finish tape, and fades them all together.
 * Two things decide what is visible: SetLaddersCount switches objects on and off, while SetAlpha
 * tints every part, inactive ones too. A switch to the tape in the middle of a fade therefore
 * carries on at the same alpha.
 */
#include "game/view/hud/LadderIndicator.h"

#include <cmath>
#include <string>

#include "base/Assert.h"
#include "engine/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "game/view/places/IField.h"
#include "game/view/places/sCardPosComplex.h"

namespace ottra::game {

void LadderIndicator::Describe(Schema<LadderIndicator>& schema) {
    schema.Field("arrows", &LadderIndicator::_arrows);
    schema.Field("finishTape", &LadderIndicator::_finishTape);
    schema.Field("ladderIcon", &LadderIndicator::_ladderIcon);
    schema.Field("text", &LadderIndicator::_text);
}

void LadderIndicator::OnWake() {
    Assert::Check(_finishTape && _ladderIcon && _text, "");
    // Starts fully transparent, so nothing is seen until Show fades it in, whatever count has been
    // set.
    SetAlpha(0);
}

sCardPosComplex LadderIndicator::PosComplex() const {
    sCardPosComplex pose;
    pose.Pos = _ladderIcon ? _ladderIcon->GetTransform().Position() : GetTransform().Position();
    pose.Rot = 0.0f;
    pose.Scale = _field->Scale();
    return pose;
}

float LadderIndicator::Alpha() const {
    // The icon stands for the whole indicator, since SetAlpha gives every part the same alpha.
    return _ladderIcon ? _ladderIcon->GetColor().a : 0.0f;
}

void LadderIndicator::SetAlpha(float alpha) {
    const Color color = Color::WHITE.WithAlpha(alpha);
    for (const Ref<SpriteRenderer>& arrow : _arrows) {
        if (arrow) {
            arrow->SetColor(color);
        }
    }
    for (Drawable* part : {static_cast<Drawable*>(_finishTape.Get()), static_cast<Drawable*>(_ladderIcon.Get()),
                           static_cast<Drawable*>(_text.Get())}) {
        if (part != nullptr) {
            part->SetColor(color);
        }
    }
}

float LadderIndicator::Show() {
    // The arrows start to bob with the first Show and keep on through a fade-out, as Hide leaves
    // the flag set.
    _isAnimatedArrows = true;
    FadeTo(1);
    return FADE_TIME;
}

float LadderIndicator::Hide() {
    FadeTo(0);
    return FADE_TIME;
}

void LadderIndicator::FadeTo(float alpha) {
    // Starting from the present alpha keeps a Hide during a Show from jumping. The fade takes the
    // full time even from halfway, which matches the length that Show and Hide return.
    _interpFade.Interpolate(Alpha(), alpha, FADE_TIME, [this](float value) { SetAlpha(value); });
}

void LadderIndicator::SetLaddersCount(int count) {
    if (_text) {
        _text->SetText(std::to_string(count));
    }
    const bool hasLadders = count > 0;
    for (const Ref<SpriteRenderer>& arrow : _arrows) {
        if (arrow) {
            arrow->Object().SetActive(hasLadders);
        }
    }
    if (_ladderIcon) {
        _ladderIcon->Object().SetActive(hasLadders);
    }
    if (_text) {
        _text->Object().SetActive(hasLadders);
    }
    if (_finishTape) {
        _finishTape->Object().SetActive(!hasLadders);
    }
}

void LadderIndicator::PlayTake() {
    const auto setScale = [this](Vec2 scale) { GetTransform().SetLocalScale(scale); };
    _interpTake.Interpolate(
        GetTransform().LocalScale(), Vec2{TAKE_SCALE, TAKE_SCALE}, TAKE_GROW_TIME, setScale,
        [this, setScale] {
            // The shrink starts only when the growth has ended, and returns the scale to exactly
            // 1. Both halves start from the scale found at that moment, so a take during an
            // earlier pop does not snap back first.
            _interpTake.Interpolate(GetTransform().LocalScale(), Vec2{1, 1}, TAKE_SHRINK_TIME, setScale, {},
                                    INTERPOLATE_TYPE_SIN_ACEL);
        },
        INTERPOLATE_TYPE_SIN_DECEL);
}

void LadderIndicator::OnFrame() {
    if (!_isAnimatedArrows) {
        return;
    }
    // Runs from 10 down to -10 and back about every 1.57 s. It replaces each arrow's local y and
    // leaves x alone, so the arrows move in step.
    const auto bob = static_cast<float>(ARROW_BOB * std::cos(ARROW_BOB_SPEED * Time::SinceSceneLoad()));
    for (const Ref<SpriteRenderer>& arrow : _arrows) {
        if (arrow) {
            Transform& transform = arrow->GetTransform();
            transform.SetLocalPosition({transform.LocalPosition().x, bob});
        }
    }
}

}  // namespace ottra::game
