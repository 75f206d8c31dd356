#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace ottra {

class Camera;

/// The top of a piece of interface. The outermost canvas keeps its object's rectangle over the whole view of a camera,
/// measured in design units. A canvas inside another, or one marked `inWorld`, stays where it is put.
/// Disabling a canvas hides all below it.
class Canvas final : public Component {
public:
    static void Describe(Schema<Canvas>& schema);

    /// The one it was given, else the one that draws its layer; null when there is none.
    Camera* GetCamera() const;
    void SetCamera(Ref<Camera> camera);

    /// The design size that is scaled to the screen; 2048 by 1536 to begin with.
    Vec2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Vec2 resolution);
    /// 0 scales the reference's width to the screen's, 1 its height, and between them is a blend. Until a match is set,
    /// the whole reference fits in, and the canvas is wider or taller than it.
    void SetMatch(float widthToHeight);
    /// Pixels per design unit.
    float ScaleFactor() const;

    /// What is below an outermost canvas is drawn as one, at this order.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    /// Makes an inner canvas sort like an outermost one, free of the groups and masks above it.
    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverrideSorting(bool overrides) { _overridesSorting = overrides; }

private:
    void OnWake() override;
    void OnEnable() override { Fit(); }
    void OnStart() override { Fit(); }
    void OnLayout() override { Fit(); }
    void OnGather(DrawOrder& order) override;

    Vec2 PixelSize() const;
    void Fit();

    Ref<Camera> _camera;
    Vec2 _reference{2048, 1536};
    std::optional<float> _match;
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    bool _overridesSorting = false;
    bool _isInWorld = false;
    bool _isOutermost = true;  ///< As of the last `Fit`.
};

}  // namespace ottra
