#pragma once

#include "base/Event.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "ui/screen/CameraFitters.h"

namespace ottra {

/// Zooms the map's camera. On the desktop the mouse wheel stands in for two fingers.
class PinchZoom final : public Component {
public:
    static void Describe(Schema<PinchZoom>& schema);

    /// Not held to the limits.
    void ZoomTo(float value, float time);
    /// The limits of the player's zooming.
    void SetMinMax(float min, float max);

    float CurrentScaleCoef() const { return _camera->ScaleCoef(); }
    float MinScaleCoef() const { return _minZoom; }
    float MaxScaleCoef() const { return _maxZoom; }
    const Event<>& OnUpdateCameraFieldOfView() const { return _onUpdateCameraFieldOfView; }

private:
    void OnFrame() override;
    void SetZoom(float scaleCoef);

    Ref<CameraMathWidthScale> _camera;
    float _minZoom = 0.7f;
    float _maxZoom = 1;
    CoroutineInterpolator _zoomInterpolator{this};
    Event<> _onUpdateCameraFieldOfView;
};

using IPinchZoom = PinchZoom;

}  // namespace ottra
