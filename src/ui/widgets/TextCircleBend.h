#pragma once

#include "engine/scene/Component.h"

namespace ottra {

class Label;

/// Bends the label on its object around a circle, keeping the characters' spacing.
class TextCircleBend final : public Component {
public:
    static void Describe(Schema<TextCircleBend>& schema);

private:
    void OnWake() override;
    void OnLateFrame() override;
    void Bend();

    Vec2 m_RotationPoint;        ///< The circle's centre, from the label's origin. At the origin nothing is bent.
    float m_VerticalOffset = 0;  ///< Of the first baseline from the circle, upwards.
    Ref<Label> m_TextComponent;
    bool m_IsGeometryDirty = true;
};

}  // namespace ottra
