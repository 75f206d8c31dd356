#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "tutorial/player/IElement.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class CanvasGroup;
}

namespace ottra::tutorial {

/// What every overlay element does: it fades in when it wakes (when it has a transparency group), keeps its place
/// on a followed button, and fades out before it goes.
class Element : public Component, public IElement {
public:
    static constexpr float FADE_TIME = 0.25f;        ///< Seconds.
    static constexpr float FOLLOW_THRESHOLD = 0.1f;  ///< World units a followed button must move to be followed.

    static void Describe(Schema<Element>& schema);

    void SetPos(Vec2 pos) override;
    void SetObservableObject(Ref<ITutorialMarkerQMButton> marker) override;
    void Destroy(bool isImmedietely) override;
    void SetScaleFactor(float scaleFactor) override;
    void ShowAfter(float delay) override;

    float ScaleFactor() const { return _scaleFactor; }

protected:
    void OnWake() override;
    void OnFrame() override;
    /// After the marker-following pass, each frame.
    virtual void OnElementFrame() {}

private:
    void SetAlpha(float alpha);
    void MoveTo(Vec2 pos);
    /// Farther apart than `FOLLOW_THRESHOLD`.
    static bool IsFar(Vec2 a, Vec2 b);

    Ref<ITutorialMarkerQMButton> _observableObj;
    Ref<CanvasGroup> _alphaGroup;  ///< Optional.
    CoroutineInterpolator _interp{this};
    float _scaleFactor = 1;
    Vec2 _lastObserverPos;
    std::optional<Vec2> _placedAt;  ///< The world position it was put at, if any.
    bool _isObserving = false;
    bool _isDestroying = false;
};

}  // namespace ottra::tutorial
