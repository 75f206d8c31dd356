/*
 * Switches an object between two partial layouts when the screen turns. The object's own pose is
 * saved on waking and serves as the base for both; values a layout leaves out come from that base.
 */
#include "ui/screen/OrientationContainer.h"

#include "engine/schema/Schema.h"

namespace ottra {

void OrientationContainer::TransformContainer::Describe(Schema<TransformContainer>& schema) {
    schema.Field("at", &TransformContainer::at);
    schema.Field("size", &TransformContainer::size);
    schema.Field("anchor", &TransformContainer::anchor);
    schema.Field("anchorMin", &TransformContainer::anchorMin);
    schema.Field("anchorMax", &TransformContainer::anchorMax);
    schema.Field("pivot", &TransformContainer::pivot);
    schema.Field("scale", &TransformContainer::scale);
    schema.Field("rotation", &TransformContainer::rotation);
    schema.Field("active", &TransformContainer::active);
}

Transform::Pose OrientationContainer::TransformContainer::Over(Transform::Pose pose) const {
    pose.anchoredPosition = at.value_or(pose.anchoredPosition);
    pose.sizeDelta = size.value_or(pose.sizeDelta);
    // A stated anchorMin wins over anchor, and anchor over the pose; anchorMax works alike, so one
    // of the two can be overridden alone.
    pose.anchorMin = anchorMin.value_or(anchor.value_or(RectPoint{pose.anchorMin})).fraction;
    pose.anchorMax = anchorMax.value_or(anchor.value_or(RectPoint{pose.anchorMax})).fraction;
    pose.pivot = pivot.value_or(RectPoint{pose.pivot}).fraction;
    pose.scale = scale.value_or(pose.scale);
    pose.rotation = rotation.value_or(pose.rotation);
    return pose;
}

void OrientationContainer::Describe(Schema<OrientationContainer>& schema) {
    schema.Field("horizontal", &OrientationContainer::_horizontal);
    schema.Field("vertical", &OrientationContainer::_vertical);
}

void OrientationContainer::OnWake() {
    // Must come before FollowScreen, which fits at once and overwrites the pose.
    _ownPose = GetTransform().GetPose();
    FollowScreen();
}

// The first call always gets past the check, since an empty optional equals neither true nor
// false.
void OrientationContainer::Fit(const IResolutionManager& screen) {
    // A window is resized in many small steps; only a turn may disturb what is moving or hidden.
    if (std::exchange(_isHorizontal, screen.IsHorizontal()) == screen.IsHorizontal()) {
        return;
    }
    const TransformContainer& layout = screen.IsHorizontal() ? _horizontal : _vertical;
    // Laid over the saved pose, not the present one, so nothing from the other orientation
    // lingers.
    GetTransform().SetPose(layout.Over(_ownPose));
    // Visibility is left alone unless a layout states it. If only horizontal says false, vertical
    // counts as true and brings the object back.
    if (_horizontal.active || _vertical.active) {
        Object().SetActive(layout.active.value_or(true));
    }
}

}  // namespace ottra
