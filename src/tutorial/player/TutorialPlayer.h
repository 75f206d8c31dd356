#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "tutorial/player/ITutorialPlayer.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class CanvasGroup;
}

namespace ottra::tutorial {

class BackArea;
class Container;
class HintText;
class LockArea;

/// The overlay of one showing, made from a template for each one. Its layout gives the transparency group of the whole
/// overlay, the parent of the elements, a template per element kind, the hint templates (told apart by their object
/// names) and up to four scale references.
class TutorialPlayer final : public Component, public ITutorialPlayer {
public:
    static constexpr float FADE_TIME = 0.25f;  ///< Seconds.

    static void Describe(Schema<TutorialPlayer>& schema);

    /// A copy of the template, as the last child of `parent`.
    static Ref<TutorialPlayer> Create(const TutorialPlayer& playerTemplate, Transform& parent);

    RoutineHandle Show() override;
    RoutineHandle Hide() override;
    void Destroy() override;

    Ref<IElement> CreateAnimatedHand(Vec2 pos, AnimatedHand::eState state, eScalePlace scalePlace) override;
    Ref<IElement> CreateBlackArea(std::optional<Vec2> pos, eScalePlace scalePlace) override;
    Ref<IElement> CreateHintText(std::string_view name, std::optional<Vec2> pos, eScalePlace scalePlace) override;
    Ref<IElement> CreateOrangeArrow(Vec2 pos, OrangeArrow::eState state, eScalePlace scalePlace) override;
    Ref<IElement> CreateLockArea(std::optional<Vec2> pos, std::optional<Vec2> buttonSize,
                                 std::shared_ptr<IButtonScaler> scaler, Callback onClick,
                                 eScalePlace scalePlace) override;
    Ref<IElement> CreateContainer(std::optional<Vec2> pos, eScalePlace scalePlace) override;

    Ref<IElement> CreateAnimatedHandObserv(Ref<ITutorialMarkerQMButton> marker, AnimatedHand::eState state,
                                           eScalePlace scalePlace) override;
    Ref<IElement> CreateBlackAreaObserv(Ref<ITutorialMarkerQMButton> marker, eScalePlace scalePlace) override;
    Ref<IElement> CreateHintTextObserv(std::string_view name, Ref<ITutorialMarkerQMButton> marker,
                                       eScalePlace scalePlace) override;
    Ref<IElement> CreateOrangeArrowObserv(Ref<ITutorialMarkerQMButton> marker, OrangeArrow::eState state,
                                          eScalePlace scalePlace) override;
    Ref<IElement> CreateLockAreaObserv(Ref<ITutorialMarkerQMButton> marker, std::optional<Vec2> buttonSize,
                                       std::shared_ptr<IButtonScaler> scaler, Callback onClick,
                                       eScalePlace scalePlace) override;
    Ref<IElement> CreateContainerObserv(Ref<ITutorialMarkerQMButton> marker, eScalePlace scalePlace) override;

    RoutineHandle StartRoutine(Routine routine) override { return Component::StartRoutine(std::move(routine)); }

    /// 1 for FREE; else the local x scale of that reference, or 1 with a warning when the overlay has none.
    float ScaleFactor(eScalePlace scalePlace) const;
    float Alpha() const;

private:
    void OnWake() override;

    /// A copy of the template under the elements' parent, shown.
    template <class T>
    Ref<T> Make(const Ref<T>& elementTemplate) const;
    /// A copy of the hint template of that name; null, with a warning, when there is none.
    Ref<HintText> FindHint(std::string_view name) const;
    /// Sizes the element for its place, then follows the marker or takes the position.
    Ref<IElement> Finish(const Ref<Element>& element, eScalePlace scalePlace, std::optional<Vec2> pos,
                         Ref<ITutorialMarkerQMButton> marker) const;
    Ref<IElement> AnimatedHandAt(std::optional<Vec2> pos, Ref<ITutorialMarkerQMButton> marker,
                                 AnimatedHand::eState state, eScalePlace scalePlace);
    Ref<IElement> BlackAreaAt(std::optional<Vec2> pos, Ref<ITutorialMarkerQMButton> marker, eScalePlace scalePlace);
    Ref<IElement> HintTextAt(std::string_view name, std::optional<Vec2> pos, Ref<ITutorialMarkerQMButton> marker,
                             eScalePlace scalePlace);
    Ref<IElement> OrangeArrowAt(std::optional<Vec2> pos, Ref<ITutorialMarkerQMButton> marker, OrangeArrow::eState state,
                                eScalePlace scalePlace);
    Ref<IElement> LockAreaAt(std::optional<Vec2> pos, Ref<ITutorialMarkerQMButton> marker,
                             std::optional<Vec2> buttonSize, std::shared_ptr<IButtonScaler> scaler, Callback onClick,
                             eScalePlace scalePlace);
    Ref<IElement> ContainerAt(std::optional<Vec2> pos, Ref<ITutorialMarkerQMButton> marker, eScalePlace scalePlace);
    RoutineHandle FadeTo(float alpha);
    void SetAlpha(float alpha);

    Ref<CanvasGroup> _alphaGroup;
    Ref<Transform> _tutorialContainer;
    Ref<AnimatedHand> _animatedHand;
    Ref<BackArea> _backArea;
    Ref<OrangeArrow> _orangeArrow;
    Ref<LockArea> _lockArea;
    Ref<Container> _container;
    std::vector<Ref<HintText>> _hintTexts;
    Ref<Transform> _gameNullable;
    Ref<Transform> _bottomUINullable;
    Ref<Transform> _bottomUIXLNullable;
    Ref<Transform> _windowsUINullable;
    CoroutineInterpolator _fadeInterp{this};
};

}  // namespace ottra::tutorial
