#pragma once

#include <optional>

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "game/view/hud/IDoveStatus.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "ui/screen/CoordConverter.h"

namespace ottra {
class CanvasGroup;
}

namespace ottra::game {

/// The dove-and-letter plate, which slides in from the left while a dove is on the table.
class DoveStatus final : public Component, public IDoveStatus {
public:
    static constexpr Vec2 HIDE_OFFSET = {-300, 0};  ///< Local position of the hidden plate.
    static constexpr float SHOW_TIME = 0.25f;       ///< Seconds.

    static void Describe(Schema<DoveStatus>& schema);

    Vec2 FlyPosWorld() const override;
    void Show() override { FadeTo(true, SHOW_TIME); }
    void Hide() override { FadeTo(false, SHOW_TIME); }

private:
    void OnWake() override;
    /// Without a time the plate is put in its end state at once.
    void FadeTo(bool isShow, std::optional<float> time);
    void Apply(float alpha, Vec2 pos);

    Ref<Transform> _internal;
    Ref<CanvasGroup> _alphaGroup;
    Ref<Transform> _positionMarker;
    DIVar<ICoordConverter> _coordConverter;
    CoroutineInterpolator _interp{this};
};

}  // namespace ottra::game
