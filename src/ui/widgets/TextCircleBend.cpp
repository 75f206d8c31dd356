/*
 * Rewrites a label's character quads so that its baseline follows a circle. The label's change
 * event only sets a flag, and the bending waits for the late frame, so several changes in one
 * frame cost one pass.
 */
#include "ui/widgets/TextCircleBend.h"

#include "engine/schema/Schema.h"
#include "engine/text/Label.h"

namespace ottra {

void TextCircleBend::Describe(Schema<TextCircleBend>& schema) {
    schema.Required("rotationPoint", &TextCircleBend::m_RotationPoint);
    schema.Field("verticalOffset", &TextCircleBend::m_VerticalOffset);
}

void TextCircleBend::OnWake() {
    m_TextComponent = GetComponent<Label>();
    m_TextComponent->OnVerticesChanged().Subscribe(this, [this] { m_IsGeometryDirty = true; });
}

void TextCircleBend::OnLateFrame() {
    // The length test also keeps Bend from dividing by a zero radius. The flag is cleared after
    // Bend, so a change raised while the quads are being written does not start another pass.
    if (m_IsGeometryDirty && Length(m_RotationPoint) > 0) {
        Bend();
        m_IsGeometryDirty = false;
    }
}

void TextCircleBend::Bend() {
    m_TextComponent->ResetQuads();
    const std::vector<TextCharacter> characters = m_TextComponent->Layout().characters;
    const float radius = Length(m_RotationPoint);
    const float outwards = m_RotationPoint.y > 0 ? -1 : 1;  // The way from the centre to the text's middle, along y.

    for (std::size_t i = 0; i < characters.size(); ++i) {
        const TextCharacter& character = characters[i];
        if (!character.IsVisible()) {
            continue;
        }
        const Vec2 anchor(character.ink.Center().x, character.pen.y);
        // Distance along the line becomes arc length: with the centre 100 below, a character 50 to
        // the right turns by -0.5 radians, about -28.6 degrees.
        const float turn = -outwards * anchor.x / radius * RAD_TO_DEG;
        const float lift = character.pen.y - characters.front().pen.y + m_VerticalOffset;
        const Vec2 fromCentre(0, outwards * radius + lift);

        std::array<Vec2, 4> quad = character.quad;
        for (Vec2& corner : quad) {
            corner = m_RotationPoint + Rotated(fromCentre + corner - anchor, turn);
        }
        m_TextComponent->SetCharacterQuad(i, quad);
    }
}

}  // namespace ottra
