/*
 * Reads an object's attributes into a Transform::Pose and parses the two value types this needs,
 * points and margins. ReadPose starts from the default pose and lets each attribute overwrite or
 * adjust it. The order matters: stretch overrides anchor and size, and margin works on the
 * anchors, pivot, size and position set before it.
 */
#include "engine/schema/PoseAttributes.h"

#include <fmt/format.h>

#include <utility>

#include "engine/schema/FieldCodec.h"

namespace ottra {
namespace {

// Fractions count from the bottom-left corner, so y is 1 at the top.
constexpr std::pair<std::string_view, Vec2> NAMED_POINTS[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

void ReadAnchors(const DataAttribute& anchor, Transform::Pose& pose) {
    // Four numbers give separate minimum and maximum anchors; a point or a name puts both on the
    // same spot.
    if (SplitWords(anchor.value).size() == 4) {
        const Rect span = ParseField<Rect>(anchor);
        pose.anchorMin = span.min;
        pose.anchorMax = span.max;
    } else {
        pose.anchorMin = pose.anchorMax = ParseField<RectPoint>(anchor).fraction;
    }
}

void ReadStretch(const DataAttribute& stretch, Transform::Pose& pose) {
    const std::string& axes = stretch.value;
    if (axes != "x" && axes != "y" && axes != "both" && axes != "none") {
        stretch.place.Fail(fmt::format("'{}' is none of: x y both none", axes));
    }
    // An axis that is not named keeps its anchors and size. After anchor 'top', which is (0.5, 1),
    // stretch 'x' gives a minimum of (0, 1) and a maximum of (1, 1).
    for (const int axis : {0, 1}) {
        if (axes == "both" || axes == (axis == 0 ? "x" : "y")) {
            pose.anchorMin[axis] = 0;
            pose.anchorMax[axis] = 1;
            pose.sizeDelta[axis] = 0;
        }
    }
}

void ReadMargin(const DataAttribute& attribute, Transform::Pose& pose) {
    const auto margins = ParseField<Margins>(attribute);
    for (const int axis : {0, 1}) {
        // A margin has an effect only along an axis whose anchors are apart; on the others it is
        // ignored.
        if (pose.anchorMin[axis] != pose.anchorMax[axis]) {
            const float shrinkage = margins.Total()[axis];
            pose.sizeDelta[axis] -= shrinkage;
            // With 10 on the left, 30 on the right and a pivot of 0.5, the shrinkage is 40, so the
            // size changes by -40 and the position by 10 - 20 = -10. A pivot of 0 would give +10,
            // and a pivot of 1 would give -30.
            pose.anchoredPosition[axis] += margins.leftBottom[axis] - shrinkage * pose.pivot[axis];
        }
    }
}

}  // namespace

RectPoint FieldCodec<RectPoint>::Parse(std::string_view text, const FieldContext& context) {
    for (const auto& [name, point] : NAMED_POINTS) {
        if (name == text) {
            return {point};
        }
    }
    // Checked here so that a misspelt name gets a message listing the choices, not one about
    // numbers.
    if (SplitWords(text).size() != 2) {
        context.Fail(fmt::format("'{}' is neither 'x y' nor a name such as center, top or bottom-left", text));
    }
    return {ParseField<Vec2>(text, context)};
}

Margins FieldCodec<Margins>::Parse(std::string_view text, const FieldContext& context) {
    if (SplitWords(text).size() > 2) {
        const Rect sides = ParseField<Rect>(text, context);
        return {sides.min, sides.max};
    }
    // One pair serves both corners: '8 4' puts 8 on the left and right, and 4 on the bottom and
    // top.
    const Vec2 both = ParseField<Vec2>(text, context);
    return {both, both};
}

Transform::Pose ReadPose(const DataNode& object) {
    Transform::Pose pose;
    pose.anchoredPosition = ParseFieldOr(object, "at", pose.anchoredPosition);
    pose.sizeDelta = ParseFieldOr(object, "size", pose.sizeDelta);
    pose.scale = ParseFieldOr(object, "scale", pose.scale);
    pose.rotation = ParseFieldOr(object, "rotation", pose.rotation);
    pose.z = ParseFieldOr(object, "z", pose.z);
    // Falls back to the centre from RectPoint, not to the pivot of the default pose. It must be
    // set before ReadMargin uses it.
    pose.pivot = ParseFieldOr(object, "pivot", RectPoint()).fraction;
    if (const DataAttribute* anchor = object.Find("anchor")) {
        ReadAnchors(*anchor, pose);
    }
    if (const DataAttribute* stretch = object.Find("stretch")) {
        ReadStretch(*stretch, pose);
    }
    if (const DataAttribute* margin = object.Find("margin")) {
        ReadMargin(*margin, pose);
    }
    return pose;
}

}  // namespace ottra
