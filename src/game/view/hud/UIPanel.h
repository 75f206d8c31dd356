#pragma once

#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra::game {

/// A part of a head-up display that slides between its shown place, (0, 0), and a hidden offset.
class UIPanel final : public Component {
public:
    static void Describe(Schema<UIPanel>& schema);

    /// Seconds of the slide; 0 places the panel at once.
    void Show(float time);
    void Hide(float time);

    /// Anchored position of the moving node.
    Vec2 Pos() const;
    void SetPos(Vec2 pos);

private:
    void OnWake() override;
    void SlideTo(Vec2 target, float time, eInterpolation curve);

    Vec2 _closeOffset;
    Ref<Transform> _internal;
    CoroutineInterpolator _interp{this};
};

}  // namespace ottra::game
