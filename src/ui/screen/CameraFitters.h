#pragma once

#include "ui/screen/ResolutionManager.h"

// Components for a camera's object.

namespace ottra {

class Camera;

/// Makes the camera show a fixed width of the world, twice `defaultSize`, on any screen.
class CameraMatchWidth final : public ScreenFitter {
public:
    static void Describe(Schema<CameraMatchWidth>& schema);

private:
    void Fit(const IResolutionManager& screen) override;

    float _defaultSize = 1024;
};

/// The same with a zoom, for the map.
class CameraMathWidthScale final : public ScreenFitter {
public:
    static void Describe(Schema<CameraMathWidthScale>& schema);

    /// Larger shows more.
    float ScaleCoef() const { return _scaleCoef; }
    void SetScaleCoef(float scaleCoef);
    /// The zoom at which the design height of 1536 is in view.
    float MaxScaleCoef() const;

    /// The view's corners in the world.
    Vec2 LeftBottomPos() const;
    Vec2 RightTopPos() const;

private:
    void Fit(const IResolutionManager& screen) override;

    float _scaleCoef = 1;
    float _defaultSize = 1024;
};

using ICameraMathWidthScale = CameraMathWidthScale;

/// Keeps the camera as large as another.
class CameraSizeCopier final : public Component {
public:
    static void Describe(Schema<CameraSizeCopier>& schema);

private:
    void OnLateFrame() override;

    Ref<Camera> _camera;
};

/// Keeps the camera's field of view equal to another's.
class CameraParamsSync final : public Component {
public:
    static void Describe(Schema<CameraParamsSync>& schema);

private:
    void OnLateFrame() override;

    Ref<Camera> _anotherCamera;
};

}  // namespace ottra
