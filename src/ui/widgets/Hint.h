#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {

class CanvasGroup;
class Label;
class LanguageStr;

/// A line of text that appears beside what was tapped, stays a moment, and drifts up as it fades. Its object starts
/// switched off and holds a `Label`, on itself or below; a `CanvasGroup` beside the hint fades a backing plate with the
/// text. With a `halfWidth` the hint stays within its camera's view, and its `tail` still points at what was tapped.
class Hint final : public Component {
public:
    static void Describe(Schema<Hint>& schema);

    /// `target` is in the world. A string id replaces the layout's text for good.
    void Show(Vec2 target, std::string_view stringId = {});

    /// The id of the translating label with the text; empty without one. A new id shows when the hint next appears.
    std::string StringId() const;
    void SetStringId(std::string id);

private:
    void OnWake() override;
    /// Moved sideways so that the whole hint shows, where its camera's view is wide enough.
    Vec2 KeptInView(Vec2 position) const;
    void SetPresence(float alpha);
    Ref<LanguageStr> Translator() const;

    float _showTime = 2;
    float _fadeTime = 0.5f;
    float _scrollSize = 120;  ///< How far it rises.
    Vec2 _offset;
    float _halfWidth = 0;  ///< Units; 0 lets the hint run out of view.
    Ref<Transform> _tail;
    CoroutineInterpolator _alphaInterp{this};
    Vec2 _startPosition;
    Ref<Label> _label;
    Ref<CanvasGroup> _group;
};

}  // namespace ottra
