/*
 * Builds the overlay of a lesson out of templates and fades it as a whole. Each public Create
 * method only forwards to the private At method of its kind, with either a position or a marker.
 * That method copies the template, sets what is special to the kind, and leaves scaling and
 * placing to Finish. The overlay wakes invisible, so a lesson can build its elements before it
 * calls Show.
 */
#include "tutorial/player/TutorialPlayer.h"

#include "base/Assert.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "tutorial/player/BackArea.h"
#include "tutorial/player/Container.h"
#include "tutorial/player/HintText.h"
#include "tutorial/player/LockArea.h"

namespace ottra::tutorial {

void TutorialPlayer::Describe(Schema<TutorialPlayer>& schema) {
    schema.Required("alphaGroup", &TutorialPlayer::_alphaGroup);
    schema.Required("tutorialContainer", &TutorialPlayer::_tutorialContainer);
    schema.Required("animatedHand", &TutorialPlayer::_animatedHand);
    schema.Required("backArea", &TutorialPlayer::_backArea);
    schema.Required("orangeArrow", &TutorialPlayer::_orangeArrow);
    schema.Required("lockArea", &TutorialPlayer::_lockArea);
    schema.Required("container", &TutorialPlayer::_container);
    // The hints and the scale references are optional in the layout, so FindHint and ScaleFactor
    // check them at use; the required templates are dereferenced without a check.
    schema.Field("hintTexts", &TutorialPlayer::_hintTexts);
    schema.Field("game", &TutorialPlayer::_gameNullable);
    schema.Field("bottomUI", &TutorialPlayer::_bottomUINullable);
    schema.Field("bottomUIXL", &TutorialPlayer::_bottomUIXLNullable);
    schema.Field("windowsUI", &TutorialPlayer::_windowsUINullable);
}

Ref<TutorialPlayer> TutorialPlayer::Create(const TutorialPlayer& playerTemplate, Transform& parent) {
    const Ref<TutorialPlayer> player = Clone(playerTemplate, parent);
    // Switched on explicitly, so the template itself can stay switched off in the scene.
    player->Object().SetActive(true);
    return player;
}

void TutorialPlayer::OnWake() {
    SetAlpha(0);
}

void TutorialPlayer::SetAlpha(float alpha) {
    _alphaGroup->SetAlpha(alpha);
}

float TutorialPlayer::Alpha() const {
    return _alphaGroup->Alpha();
}

RoutineHandle TutorialPlayer::FadeTo(float alpha) {
    // Starts from the present alpha, so a Hide that interrupts a Show at 0.4 goes from 0.4 to 0
    // without a jump. It still takes the full FADE_TIME, however short the way.
    return _fadeInterp.Interpolate(Alpha(), alpha, FADE_TIME, [this](float value) { SetAlpha(value); });
}

RoutineHandle TutorialPlayer::Show() {
    return FadeTo(1);
}

RoutineHandle TutorialPlayer::Hide() {
    return FadeTo(0);
}

void TutorialPlayer::Destroy() {
    // Goes at once, without a fade; a caller that wants one waits for the handle of Hide first.
    Object().Destroy();
}

// Finish reads the factor once, when an element is made, so a later change of the reference's
// scale does not reach elements already built. Only x is read, which takes the reference to be
// scaled evenly.
float TutorialPlayer::ScaleFactor(eScalePlace scalePlace) const {
    const Ref<Transform>* reference = nullptr;
    switch (scalePlace) {
        case eScalePlace::FREE: return 1;
        case eScalePlace::FIELD: reference = &_gameNullable; break;
        case eScalePlace::UI: reference = &_bottomUINullable; break;
        case eScalePlace::UI_XL: reference = &_bottomUIXLNullable; break;
        case eScalePlace::WINDOWS_UI: reference = &_windowsUINullable; break;
    }
    // Covers two cases: a value outside the enum, which leaves the pointer null, and a reference
    // that the layout did not set. Execution goes on after a failed check, with the template's own
    // size.
    if (!Assert::Check(reference != nullptr && static_cast<bool>(*reference), "")) {
        return 1;
    }
    return (*reference)->LocalScale().x;
}

// The template must not be null. FindHint tests its entries before it calls this.
template <class T>
Ref<T> TutorialPlayer::Make(const Ref<T>& elementTemplate) const {
    const Ref<T> element = Clone(*elementTemplate, *_tutorialContainer);
    element->Object().SetActive(true);
    return element;
}

Ref<HintText> TutorialPlayer::FindHint(std::string_view name) const {
    for (const Ref<HintText>& hint : _hintTexts) {
        // Names must match exactly, and the first match wins, so a second template with the same
        // name is never used. Empty entries in the list are skipped.
        if (hint && hint->Object().Name() == name) {
            return Make(hint);
        }
    }
    Assert::Check(false, "TutorialPlayer: no hint template {}", name);
    return nullptr;
}

// The common last step for every kind of element. A null element, as FindHint gives for an unknown
// name, passes through as null, so callers of the hint methods must be ready for an empty result.
Ref<IElement> TutorialPlayer::Finish(const Ref<Element>& element, eScalePlace scalePlace, std::optional<Vec2> pos,
                                     Ref<ITutorialMarkerQMButton> marker) const {
    if (!element) {
        return nullptr;
    }
    // Must precede the placing, since SetPos multiplies by the factor held at that moment. With
    // 0.5, a position of (200, 100) lands at (100, 50); placed first, it would stay at (200, 100).
    element->SetScaleFactor(ScaleFactor(scalePlace));
    // A marker wins over a position. With neither, the element is scaled but stays where its
    // template puts it, which is also what an Observ method gives for a null marker.
    if (marker) {
        element->SetObservableObject(std::move(marker));
    } else if (pos) {
        element->SetPos(*pos);
    }
    return Ref<IElement>(element);
}

Ref<IElement> TutorialPlayer::AnimatedHandAt(std::optional<Vec2> pos, Ref<ITutorialMarkerQMButton> marker,
                                             AnimatedHand::eState state, eScalePlace scalePlace) {
    const Ref<AnimatedHand> hand = Make(_animatedHand);
    // Before Finish, because LEFT overwrites the local scale and would wipe out a factor already
    // applied.
    hand->SetState(state);
    return Finish(hand, scalePlace, pos, std::move(marker));
}

Ref<IElement> TutorialPlayer::BlackAreaAt(std::optional<Vec2> pos, Ref<ITutorialMarkerQMButton> marker,
                                          eScalePlace scalePlace) {
    const Ref<BackArea> area = Make(_backArea);
    // Decided while the marker is still held, as the next line moves it away. Any target gives the
    // hole, even a marker that has not been followed yet.
    area->SetState(pos || marker ? BackArea::eState::HOLE : BackArea::eState::FILL);
    return Finish(area, scalePlace, pos, std::move(marker));
}

Ref<IElement> TutorialPlayer::HintTextAt(std::string_view name, std::optional<Vec2> pos,
                                         Ref<ITutorialMarkerQMButton> marker, eScalePlace scalePlace) {
    return Finish(FindHint(name), scalePlace, pos, std::move(marker));
}

Ref<IElement> TutorialPlayer::OrangeArrowAt(std::optional<Vec2> pos, Ref<ITutorialMarkerQMButton> marker,
                                            OrangeArrow::eState state, eScalePlace scalePlace) {
    const Ref<OrangeArrow> arrow = Make(_orangeArrow);
    arrow->SetState(state);
    return Finish(arrow, scalePlace, pos, std::move(marker));
}

Ref<IElement> TutorialPlayer::LockAreaAt(std::optional<Vec2> pos, Ref<ITutorialMarkerQMButton> marker,
                                         std::optional<Vec2> buttonSize, std::shared_ptr<IButtonScaler> scaler,
                                         Callback onClick, eScalePlace scalePlace) {
    const Ref<LockArea> area = Make(_lockArea);
    // The fresh copy gets its button size, scaler and callback before it is placed. The position
    // and the button size are independent: an area with a position but no size is placed and still
    // lets no tap through.
    area->Setup(buttonSize, std::move(scaler), std::move(onClick));
    return Finish(area, scalePlace, pos, std::move(marker));
}

Ref<IElement> TutorialPlayer::ContainerAt(std::optional<Vec2> pos, Ref<ITutorialMarkerQMButton> marker,
                                          eScalePlace scalePlace) {
    // Nothing to set for this kind. A lesson gets at the transform of the result through
    // To<IContainer>().
    return Finish(Make(_container), scalePlace, pos, std::move(marker));
}

Ref<IElement> TutorialPlayer::CreateAnimatedHand(Vec2 pos, AnimatedHand::eState state, eScalePlace scalePlace) {
    // The hand and the arrow take a plain position, so unlike the other kinds they cannot be left
    // at the template's place through this form.
    return AnimatedHandAt(pos, nullptr, state, scalePlace);
}

Ref<IElement> TutorialPlayer::CreateBlackArea(std::optional<Vec2> pos, eScalePlace scalePlace) {
    return BlackAreaAt(pos, nullptr, scalePlace);
}

Ref<IElement> TutorialPlayer::CreateHintText(std::string_view name, std::optional<Vec2> pos, eScalePlace scalePlace) {
    return HintTextAt(name, pos, nullptr, scalePlace);
}

Ref<IElement> TutorialPlayer::CreateOrangeArrow(Vec2 pos, OrangeArrow::eState state, eScalePlace scalePlace) {
    return OrangeArrowAt(pos, nullptr, state, scalePlace);
}

Ref<IElement> TutorialPlayer::CreateLockArea(std::optional<Vec2> pos, std::optional<Vec2> buttonSize,
                                             std::shared_ptr<IButtonScaler> scaler, Callback onClick,
                                             eScalePlace scalePlace) {
    return LockAreaAt(pos, nullptr, buttonSize, std::move(scaler), std::move(onClick), scalePlace);
}

Ref<IElement> TutorialPlayer::CreateContainer(std::optional<Vec2> pos, eScalePlace scalePlace) {
    return ContainerAt(pos, nullptr, scalePlace);
}

Ref<IElement> TutorialPlayer::CreateAnimatedHandObserv(Ref<ITutorialMarkerQMButton> marker, AnimatedHand::eState state,
                                                       eScalePlace scalePlace) {
    // The position stays empty in the Observ forms; the element gets its first one from the marker
    // in its own OnFrame, not here.
    return AnimatedHandAt(std::nullopt, std::move(marker), state, scalePlace);
}

Ref<IElement> TutorialPlayer::CreateBlackAreaObserv(Ref<ITutorialMarkerQMButton> marker, eScalePlace scalePlace) {
    return BlackAreaAt(std::nullopt, std::move(marker), scalePlace);
}

Ref<IElement> TutorialPlayer::CreateHintTextObserv(std::string_view name, Ref<ITutorialMarkerQMButton> marker,
                                                   eScalePlace scalePlace) {
    return HintTextAt(name, std::nullopt, std::move(marker), scalePlace);
}

Ref<IElement> TutorialPlayer::CreateOrangeArrowObserv(Ref<ITutorialMarkerQMButton> marker, OrangeArrow::eState state,
                                                      eScalePlace scalePlace) {
    return OrangeArrowAt(std::nullopt, std::move(marker), state, scalePlace);
}

Ref<IElement> TutorialPlayer::CreateLockAreaObserv(Ref<ITutorialMarkerQMButton> marker, std::optional<Vec2> buttonSize,
                                                   std::shared_ptr<IButtonScaler> scaler, Callback onClick,
                                                   eScalePlace scalePlace) {
    // The marker only steers where the area goes. The size of the button is not taken from it, so
    // the caller has to pass one for taps to get through.
    return LockAreaAt(std::nullopt, std::move(marker), buttonSize, std::move(scaler), std::move(onClick), scalePlace);
}

Ref<IElement> TutorialPlayer::CreateContainerObserv(Ref<ITutorialMarkerQMButton> marker, eScalePlace scalePlace) {
    return ContainerAt(std::nullopt, std::move(marker), scalePlace);
}

}  // namespace ottra::tutorial
