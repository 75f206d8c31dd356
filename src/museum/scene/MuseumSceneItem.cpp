/*
 * Switches an exhibit's objects between the empty stand and the bought exhibit, and passes taps on
 * to listeners. Activate and Deactivate set the whole state each time, so they can be called in
 * any order and repeatedly. The collide transform serves as tap area, as position and as the
 * switch that goes on and off with the exhibit.
 */
#include "museum/scene/MuseumSceneItem.h"

#include "base/Assert.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/schema/Schema.h"

namespace ottra::museum {

void MuseumSceneItem::Describe(Schema<MuseumSceneItem>& schema) {
    schema.Field("itemId", &MuseumSceneItem::_itemId);
    schema.Field("showItems", &MuseumSceneItem::_showItems);
    schema.Field("hideItems", &MuseumSceneItem::_hideItems);
    schema.Field("hideBeforeActivate", &MuseumSceneItem::_hideBeforeActivate);
    schema.Field("showAfterTime", &MuseumSceneItem::_showAfterTime);
    schema.Field("showAfterActivate", &MuseumSceneItem::_showAfterActivate);
    schema.Required("collideTransform", &MuseumSceneItem::_collideTransform);
    schema.Field("showParticle", &MuseumSceneItem::_showParticle);
    schema.Field("animate", &MuseumSceneItem::_animate);
    schema.Field("eventSortingOrder", &MuseumSceneItem::_eventSortingOrder);
}

void MuseumSceneItem::OnStart() {
    Assert::Check(!_itemId.empty(), "ItemId must be filled");
    _inputEventSystem->RegisterClick(Ref<IEventObjectBehaviourClick>(this));
}

void MuseumSceneItem::OnDestroy() {
    // Asks for the input system anew and checks it, as it may already be gone when the scene is
    // torn down.
    if (const auto& input = DI::Get<game::IInputEventSystem>()) {
        input->UnregisterClick(*this);
    }
}

void MuseumSceneItem::Activate(bool play) {
    _collideTransform->Object().SetActive(true);
    // The order matters for an object that is in several lists: the later call wins.
    SetActive(_hideBeforeActivate, false);
    SetActive(_showItems, true);
    SetActive(_hideItems, false);
    PlayAnimation(play);
    if (play && _showParticle) {
        _showParticle->Play();
    }
    // An appearance delays these objects by `_showAfterTime`; an exhibit that was bought earlier
    // gets no such delay.
    _timer.Timer(play ? _showAfterTime : 0.0f, [this] { SetActive(_showAfterActivate, true); });
}

void MuseumSceneItem::Deactivate() {
    // Comes first, so that a reveal still pending from Activate cannot switch its objects on after
    // they are hidden below.
    _timer.Skip();
    SetActive(_showItems, false);
    SetActive(_hideItems, true);
    SetActive(_showAfterActivate, false);
    if (_animate) {
        _animate->Object().SetActive(false);
    }
    _collideTransform->Object().SetActive(false);
}

void MuseumSceneItem::PlayAnimation(bool play) {
    if (!_animate) {
        return;
    }
    // The clips are named after the animation file: "<file>Appear", then "<file>Idle" or, without it, "<file>Static".
    const std::string& prefix = _animate->FileName();
    const std::string idle = prefix + "Idle";
    // For a file named "Vase", a new purchase plays "VaseAppear" once and then loops "VaseIdle".
    // If that clip is missing, "VaseStatic" follows instead and is not looped.
    const std::string rest = _animate->HasClip(idle) ? idle : prefix + "Static";
    const bool isRestLooped = rest == idle;
    _animate->Clear();
    // Deactivate switches this object off, so it has to come back on before a clip plays.
    _animate->Object().SetActive(true);
    if (play) {
        _animate->Play(prefix + "Appear", false);
        _animate->Queue(rest, isRestLooped);
    } else {
        _animate->Play(rest, isRestLooped);
    }
}

Vec2 MuseumSceneItem::Position() const {
    return _collideTransform->Position();
}

void MuseumSceneItem::OnMeClick() {
    _onClick.Raise(*this);
}

Transform& MuseumSceneItem::RegisteredTransform() const {
    return *_collideTransform;
}

void MuseumSceneItem::SetActive(const std::vector<Ref<SceneObject>>& objects, bool isActive) {
    for (const auto& object : objects) {
        // Empty entries in a list are skipped.
        if (object) {
            object->SetActive(isActive);
        }
    }
}

}  // namespace ottra::museum
