#pragma once

#include <optional>

#include "engine/schema/PoseAttributes.h"
#include "ui/screen/ResolutionManager.h"

namespace ottra {

/// Gives its object one place on a horizontal screen and another on a vertical one. Each states only what differs from
/// the object's own attributes:
///
///     <OrientationContainer><vertical anchor="top" at="0 -220" scale="0.9"/></OrientationContainer>
class OrientationContainer final : public ScreenFitter {
public:
    struct TransformContainer {
        static void Describe(Schema<TransformContainer>& schema);

        /// `pose` with the stated values in place.
        Transform::Pose Over(Transform::Pose pose) const;

        std::optional<Vec2> at;
        std::optional<Vec2> size;
        std::optional<RectPoint> anchor;
        std::optional<RectPoint> anchorMin;
        std::optional<RectPoint> anchorMax;
        std::optional<RectPoint> pivot;
        std::optional<Vec2> scale;
        std::optional<float> rotation;
        std::optional<bool> active;
    };

    static void Describe(Schema<OrientationContainer>& schema);

private:
    void OnWake() override;
    void Fit(const IResolutionManager& screen) override;

    TransformContainer _horizontal;
    TransformContainer _vertical;
    Transform::Pose _ownPose;
    std::optional<bool> _isHorizontal;
};

}  // namespace ottra
