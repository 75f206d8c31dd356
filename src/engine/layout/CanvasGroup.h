#pragma once

#include "engine/scene/Component.h"

namespace ottra {

/// Fades all that its object and those below it draw, sprites of the world included. Nested groups multiply.
/// What has faded to nothing takes no pointer events.
class CanvasGroup final : public Component {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// When false, the pointer passes through everything in the group.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    void OnGather(DrawOrder& order) override;

    float _alpha = 1;
    bool _blocksRaycasts = true;
};

}  // namespace ottra
