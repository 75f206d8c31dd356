#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {

/// A line of text that appears beside what was tapped, stays a moment, and drifts up as it fades. Its object starts
/// switched off and carries a `Label` and a `LanguageTextLabel`.
class Hint final : public Component {
public:
    static void Describe(Schema<Hint>& schema);

    /// `target` is in the world. A string id replaces the layout's text for good.
    void Show(Vec2 target, std::string_view stringId = {});

    const std::string& StringId() const;
    /// Takes effect when the hint next appears.
    void SetStringId(std::string id);

private:
    void SetPresence(float alpha);

    float _showTime = 2;
    float _fadeTime = 0.5f;
    float _scrollSize = 120;  ///< How far it rises.
    Vec2 _offset;
    CoroutineInterpolator _alphaInterp{this};
    Vec2 _startPosition;
};

}  // namespace ottra
