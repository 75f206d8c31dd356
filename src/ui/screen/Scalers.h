#pragma once

#include "core/DI.h"
#include "ui/screen/ResolutionManager.h"
#include "ui/screen/WideCoefManager.h"

// Small components that fit their own object to the screen. No code calls them; layouts place them.

namespace ottra {

/// Follows the wide coefficient from its waking on, so it must not wake before the start-up has bound that service.
class WideCoefFitter : public Component {
protected:
    void OnWake() override { FollowWideCoef(); }
    void FollowWideCoef();
    virtual void Fit(const IWideCoefManager& blend) = 0;

    DIVar<IWideCoefManager> _wideCoefManager;
};

/// Full size on a wide screen, `scale` on a square one.
class ScalableField : public WideCoefFitter {
public:
    static void Describe(Schema<ScalableField>& schema);

private:
    void Fit(const IWideCoefManager& blend) override;

    float _scale = 0.85f;
};

/// The same for the interface layer.
using RectTransformScalableUI = ScalableField;

/// Blends the rectangle's size.
class RectTransformResolutionSize final : public WideCoefFitter {
public:
    static void Describe(Schema<RectTransformResolutionSize>& schema);

private:
    void Fit(const IWideCoefManager& blend) override;

    Vec2 _wideSize;
    Vec2 _squareSize;
};

/// Blends the local position.
class TransformResolutionOffset final : public WideCoefFitter {
public:
    static void Describe(Schema<TransformResolutionOffset>& schema);

private:
    void Fit(const IWideCoefManager& blend) override;

    Vec2 _wideOffset;
    Vec2 _squareOffset;
};

/// Draws its canvas larger on a square screen. It waits for the wide coefficient, so it may be used while loading.
class ScalableUI final : public WideCoefFitter {
public:
    static void Describe(Schema<ScalableUI>& schema);

private:
    void OnWake() override { StartRoutine(FollowOnceBound()); }
    Routine FollowOnceBound();
    void Fit(const IWideCoefManager& blend) override;

    Vec2 _resolution = DESIGN_SCREEN;
    float _scale = 0.85f;
};

/// Shrinks to `scale` on a screen that is 1.7 times as wide as high, or wider.
class ResolutionScaler final : public ScreenFitter {
public:
    static void Describe(Schema<ResolutionScaler>& schema);

private:
    void Fit(const IResolutionManager& screen) override;

    float _scale = 0.85f;
};

/// Scales its object by the window's shape: 1 from 16 : 9 to 9 : 16, `square` on a wide window as square as 4 : 3
/// and `taller` on an upright one as tall as 9 : 21, blended in between and held beyond. It sets the whole scale, so
/// nothing else on its object may.
class ShapeScaler final : public ScreenFitter {
public:
    static void Describe(Schema<ShapeScaler>& schema);

private:
    void Fit(const IResolutionManager& screen) override;

    float _square = 1;
    float _taller = 1;
};

/// Makes the screen's longer side 2048 units of its canvas.
class CanvasOrientation final : public ScreenFitter {
public:
    static void Describe(Schema<CanvasOrientation>& schema);

private:
    void OnWake() override {}
    void OnStart() override { FollowScreen(); }
    void Fit(const IResolutionManager& screen) override;

    int _standardWidth = 1151;  ///< As held upright.
    int _standardHeight = 2048;
    /// On a screen longer than 16 : 9, keeps the shorter side's units instead, so that nothing laid out is cut off.
    bool _fitsInside = false;
};

/// Grows the loading picture with the screen's height.
class LoadingBackScaler final : public ScreenFitter {
    void OnWake() override {}
    void OnStart() override { FollowScreen(); }
    void Fit(const IResolutionManager& screen) override;
};

/// Moves aside, once, on a screen with a notch.
class SettingsBtnSafeAreaPos final : public Component {
public:
    static void Describe(Schema<SettingsBtnSafeAreaPos>& schema);

private:
    void OnStart() override;

    float _safeAreaX = 32;
};

}  // namespace ottra
