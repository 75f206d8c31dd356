#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/Routine.h"
#include "tutorial/player/AnimatedHand.h"
#include "tutorial/player/IElement.h"
#include "tutorial/player/OrangeArrow.h"

namespace ottra::tutorial {

class IButtonScaler;
class ITutorialMarkerQMButton;

/// The overlay of one showing of a lesson. It is made invisible; the mediator fades it in and out and destroys it,
/// with everything built in it and every routine started on it, when the showing is over.
///
/// Positions are world positions of the interface layer, multiplied by the element's scale factor; an absent one leaves
/// the element where its template puts it. The `Observ` forms follow a marked button instead. A hint name that no
/// template has gives nothing, with a warning.
class ITutorialPlayer {
public:
    using Callback = std::function<void()>;

    virtual ~ITutorialPlayer() = default;

    /// Fades the overlay in over 0.25 s; the handle ends with the fade.
    virtual RoutineHandle Show() = 0;
    /// Fades it out over 0.25 s from wherever it stands.
    virtual RoutineHandle Hide() = 0;
    virtual void Destroy() = 0;

    virtual Ref<IElement> CreateAnimatedHand(Vec2 pos, AnimatedHand::eState state, eScalePlace scalePlace) = 0;
    /// Without a position, the area is dark all over.
    virtual Ref<IElement> CreateBlackArea(std::optional<Vec2> pos, eScalePlace scalePlace) = 0;
    virtual Ref<IElement> CreateHintText(std::string_view name, std::optional<Vec2> pos, eScalePlace scalePlace) = 0;
    virtual Ref<IElement> CreateOrangeArrow(Vec2 pos, OrangeArrow::eState state, eScalePlace scalePlace) = 0;
    /// `buttonSize` in interface units; without one, no tap passes.
    virtual Ref<IElement> CreateLockArea(std::optional<Vec2> pos, std::optional<Vec2> buttonSize,
                                         std::shared_ptr<IButtonScaler> scaler, Callback onClick,
                                         eScalePlace scalePlace) = 0;
    virtual Ref<IElement> CreateContainer(std::optional<Vec2> pos, eScalePlace scalePlace) = 0;

    virtual Ref<IElement> CreateAnimatedHandObserv(Ref<ITutorialMarkerQMButton> marker, AnimatedHand::eState state,
                                                   eScalePlace scalePlace) = 0;
    virtual Ref<IElement> CreateBlackAreaObserv(Ref<ITutorialMarkerQMButton> marker, eScalePlace scalePlace) = 0;
    virtual Ref<IElement> CreateHintTextObserv(std::string_view name, Ref<ITutorialMarkerQMButton> marker,
                                               eScalePlace scalePlace) = 0;
    virtual Ref<IElement> CreateOrangeArrowObserv(Ref<ITutorialMarkerQMButton> marker, OrangeArrow::eState state,
                                                  eScalePlace scalePlace) = 0;
    virtual Ref<IElement> CreateLockAreaObserv(Ref<ITutorialMarkerQMButton> marker, std::optional<Vec2> buttonSize,
                                               std::shared_ptr<IButtonScaler> scaler, Callback onClick,
                                               eScalePlace scalePlace) = 0;
    virtual Ref<IElement> CreateContainerObserv(Ref<ITutorialMarkerQMButton> marker, eScalePlace scalePlace) = 0;

    /// Runs a lesson's routine on the overlay: it ends at the latest with the overlay, and its locals with it.
    virtual RoutineHandle StartRoutine(Routine routine) = 0;
};

}  // namespace ottra::tutorial
