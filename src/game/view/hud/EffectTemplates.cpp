/*
 * Plays one-shot effects by cloning a template and setting the clone going. Each Create is const
 * and runs on the template; MakeCopy clones it, and from there on the work, Init included, is done
 * on the copy, so that the template stays ready for the next call. Card and burst effects end by a
 * fixed destroy delay, timed ones after their callback, and the dove and end-combo effects at the
 * end of a chain of movements.
 */
#include "game/view/hud/EffectTemplates.h"

#include "base/Assert.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/draw/Drawable.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"

namespace ottra::game::fx {

void FxTemplate::Describe(Schema<FxTemplate>& schema) {
    schema.Field("container", &FxTemplate::_container);
}

void FxTemplate::OnWake() {
    Assert::Check(static_cast<bool>(_container), "");
}

// Returns the caller's own type, so that Create can go on to that type's private Init. Without a
// container the copy goes under the template's parent. DoveFx passes no position, because it
// places its dove and letter itself.
template <class T>
Ref<T> FxTemplate::MakeCopy(const T& original, std::optional<Vec2> position) const {
    const Ref<T> copy = Clone(original, _container ? ParentArg(*_container) : ParentArg(Object().Parent()));
    if (position) {
        copy->GetTransform().SetPosition(*position);
    }
    // Switched on only once it is placed, so that a copy of a switched-off template does not first
    // show in the wrong spot.
    copy->Object().SetActive(true);
    return copy;
}

void FxTemplate::RaiseParticleOrders(int orderInLayer) const {
    // Switched-off emitters are lifted too. The lift is added to each emitter's own order, so
    // emitters at 1 and 3 lifted by 20 land at 21 and 23 and keep their order among themselves.
    for (const Ref<ParticleEmitter>& emitter : Object().GetComponentsInChildren<ParticleEmitter>(eInactive::INCLUDE)) {
        emitter->SetSortingOrder(emitter->SortingOrder() + orderInLayer);
    }
}

void CardBaseFx::Describe(Schema<CardBaseFx>& schema) {
    schema.Inherit<FxTemplate>();
    schema.Field("heartParticles", &CardBaseFx::_heartParticles);
    schema.Field("diamondParticles", &CardBaseFx::_diamondParticles);
    schema.Field("cloverParticles", &CardBaseFx::_cloverParticles);
    schema.Field("pikeParticles", &CardBaseFx::_pikeParticles);
}

void CardBaseFx::OnWake() {
    FxTemplate::OnWake();
    Assert::Check(_heartParticles && _diamondParticles && _cloverParticles && _pikeParticles, "");
}

void CardBaseFx::Create(Vec2 position, model::eSuit suit, int orderInLayer) const {
    MakeCopy(*this, position)->Init(suit, orderInLayer);
}

Ref<ParticleEmitter> CardBaseFx::ParticlesOf(model::eSuit suit) const {
    switch (suit) {
        case model::eSuit::HEART: return _heartParticles;
        case model::eSuit::DIAMOND: return _diamondParticles;
        case model::eSuit::CLOVER: return _cloverParticles;
        case model::eSuit::PIKE: return _pikeParticles;
        default: return {};
    }
}

// Reads the template's own emitter, so it can be asked without making a copy. The result does not
// affect LIFE_TIME, after which a copy goes in any case.
float CardBaseFx::GetTime(model::eSuit suit) const {
    if (!Assert::Check(suit < model::eSuit::_END, "Not found case label")) {
        return 0;
    }
    const Ref<ParticleEmitter> particles = ParticlesOf(suit);
    return particles ? particles->Duration() : 0.0f;
}

void CardBaseFx::Init(model::eSuit suit, int orderInLayer) {
    RaiseParticleOrders(orderInLayer);
    const Ref<ParticleEmitter> shown = ParticlesOf(suit);
    for (const Ref<ParticleEmitter>& group : {_heartParticles, _diamondParticles, _cloverParticles, _pikeParticles}) {
        if (group) {
            // For a value that ParticlesOf has no case for, the shown reference is empty and all
            // the groups are switched off.
            group->Object().SetActive(group == shown);
        }
    }
    Object().DestroyAfter(LIFE_TIME);
}

void TimedFx::Create(Vec2 position, Callback callback) const {
    MakeCopy(*this, position)->Init(std::move(callback));
}

void TimedFx::Init(Callback callback) {
    _interp.Timer(LIFE_TIME, [this, callback] {
        if (callback) {
            // Called before the copy is destroyed, so the copy still exists while the callback
            // runs.
            callback();
        }
        Object().Destroy();
    });
}

void BurstFx::Create(Vec2 position, int orderInLayer) const {
    const Ref<BurstFx> copy = MakeCopy(*this, position);
    copy->RaiseParticleOrders(orderInLayer);
    copy->Object().DestroyAfter(LIFE_TIME);
}

void DoveFx::Describe(Schema<DoveFx>& schema) {
    schema.Inherit<FxTemplate>();
    schema.Field("dove", &DoveFx::_dove);
    schema.Field("letter", &DoveFx::_letter);
    schema.Field("letterSpr", &DoveFx::_letterSpr);
    schema.Field("doveContainer", &DoveFx::_doveContainer);
    schema.Field("doveAnimation", &DoveFx::_doveAnimation);
}

void DoveFx::OnWake() {
    FxTemplate::OnWake();
    Assert::Check(_dove && _letter && _letterSpr && _doveContainer && _doveAnimation, "");
}

void DoveFx::Create(Vec2 start, Vec2 target, Callback callback) const {
    MakeCopy(*this, std::nullopt)->Init(start, target, std::move(callback));
}

void DoveFx::Init(Vec2 start, Vec2 target, Callback callback) {
    if (!_dove || !_letter) {
        return;
    }
    _dove->SetPosition(start);
    _letter->SetPosition(target);
    _letter->SetLocalZ(0);
    // The fade and the flight run at the same time, each on its own interpolator. The letter is
    // complete after 0.5 of the flight's 1 second; at v = 0.5 it has half its alpha and a scale of
    // 0.75.
    _letterFade.Interpolate(
        0, 1, LETTER_TIME,
        [this](float v) {
            if (_letterSpr) {
                _letterSpr->SetColor(Color::WHITE.WithAlpha(v));
                _letterSpr->GetTransform().SetLocalScale(0.5f + 0.5f * v);
            }
        },
        {}, INTERPOLATE_TYPE_4SIN);
    _flight.Interpolate(
        start, target, FLY_TIME, [this](Vec2 pos) { _dove->SetPosition(pos); },
        [this, callback] {
            if (_doveAnimation) {
                _doveAnimation->Play("DoveFlyEnd");
            }
            // From here on the dove carries the letter away.
            if (_doveContainer) {
                _letter->Object().SetParent(*_doveContainer);
                // Cleared after the change of parent, so that the letter sits at the container's
                // origin and moves with it.
                _letter->SetLocalPosition({});
                _letter->SetLocalZ(0);
                _letter->SetLocalRotation(0);
            }
            if (callback) {
                callback();
            }
            // The callback comes at the meeting, 1 second after the start, while the copy stays
            // for 3.8 more, about 4.8 in all.
            _interp.Timer(DEPARTURE_TIME, [this] { Object().Destroy(); });
        });
}

void EndComboFx::Describe(Schema<EndComboFx>& schema) {
    schema.Inherit<FxTemplate>();
    schema.Field("icon", &EndComboFx::_icon);
}

void EndComboFx::OnWake() {
    FxTemplate::OnWake();
    Assert::Check(static_cast<bool>(_icon), "");
}

void EndComboFx::Create(bool isShowParticles, float timeDelay, Vec2 from, Vec2 to, Callback callback) const {
    const Ref<EndComboFx> copy = MakeCopy(*this, from);
    // The routine is started on the copy, whose transform and interpolator it uses.
    copy->StartRoutine(copy->Init(isShowParticles, timeDelay, to, std::move(callback)));
}

// The steps run one after another, each awaited. With a timeDelay of 0.5 the callback comes after
// about 0.1 + 0.5 + 1 = 1.6 seconds, and the copy goes 3 seconds later.
Routine EndComboFx::Init(bool isShowParticles, float timeDelay, Vec2 to, Callback callback) {
    const auto emitters = Object().GetComponentsInChildren<ParticleEmitter>();
    // Set before the first wait, so that the icon is not seen at full size before it grows.
    GetTransform().SetLocalScale(0);
    co_await _interp.Interpolate(
        0, 1, SCALE_TIME, [this](float scale) { GetTransform().SetLocalScale(scale); }, {}, INTERPOLATE_TYPE_SIGMOID);
    co_await _interp.Timer(timeDelay, {});
    if (isShowParticles) {
        for (const Ref<ParticleEmitter>& emitter : emitters) {
            emitter->Play();
        }
    }
    co_await _interp.Interpolate(
        GetTransform().Position(), to, MOVE_TIME, [this](Vec2 pos) { GetTransform().SetPosition(pos); }, {},
        INTERPOLATE_TYPE_SIN_ACEL);
    for (const Ref<ParticleEmitter>& emitter : emitters) {
        if (emitter) {
            emitter->StopEmitting();
        }
    }
    if (callback) {
        callback();
    }
    if (_icon) {
        // The icon vanishes on arrival, while particles already in the air have LINGER_TIME to die
        // out.
        _icon->Object().SetActive(false);
    }
    Object().DestroyAfter(LINGER_TIME);
}

}  // namespace ottra::game::fx
