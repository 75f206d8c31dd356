#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "tutorial/ITutorialMarkerQMButton.h"
#include "tutorial/player/ITutorialPlayer.h"

namespace ottra::tutorial::test {

/// One element that a lesson asked the overlay for, with what it was told since.
class ElementRecord final : public IElement, public Lifetime {
public:
    std::string kind;         ///< "hand", "dark", the hint's name, "arrow", "lock", "container".
    std::optional<Vec2> pos;  ///< The last position given.
    Ref<ITutorialMarkerQMButton> followed;
    std::optional<Vec2> buttonSize;         ///< A lock area's.
    std::shared_ptr<IButtonScaler> scaler;  ///< A lock area's.
    ITutorialPlayer::Callback onClick;      ///< A lock area's.
    std::optional<int> state;               ///< A hand's or an arrow's.
    eScalePlace scalePlace = eScalePlace::FREE;
    bool isDestroyed = false;

    void SetPos(Vec2 newPos) override { pos = newPos; }
    void SetObservableObject(Ref<ITutorialMarkerQMButton> marker) override { followed = std::move(marker); }
    void Destroy(bool /*isImmedietely*/) override { isDestroyed = true; }
    void SetScaleFactor(float /*scaleFactor*/) override {}
    void ShowAfter(float /*delay*/) override {}
};

/// An overlay that draws nothing and keeps what the lesson made. Its routines run on a component of the test's scene,
/// so that they end when the test destroys it, as they end with a real overlay.
class LessonPlayerFake final : public ITutorialPlayer, public Lifetime {
public:
    explicit LessonPlayerFake(Component& host) : _host(&host) {}

    RoutineHandle Show() override { return {}; }
    RoutineHandle Hide() override { return {}; }
    void Destroy() override { _host->StopAllRoutines(); }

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
    RoutineHandle StartRoutine(Routine routine) override { return _host->StartRoutine(std::move(routine)); }

    /// Those not destroyed, in the order they were made.
    std::vector<ElementRecord*> Shown() const;
    /// The first shown element of that kind; throws when there is none.
    ElementRecord& Find(std::string_view kind) const;

private:
    ElementRecord& Add(std::string kind, eScalePlace scalePlace);

    Component* _host;
    std::vector<std::unique_ptr<ElementRecord>> _elements;
};

}  // namespace ottra::tutorial::test
