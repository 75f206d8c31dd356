#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/schema/WiredEvent.h"

namespace ottra {

class Label;
struct KeyStroke;

/// One line of text to type into. A press on it begins an edit, with all of the text marked so that typing replaces it.
/// Return, Tab or a press elsewhere ends the edit, and Escape ends it with the old text back.
class TextInput final : public Component, public IPointerDownHandler {
public:
    static void Describe(Schema<TextInput>& schema);

    /// Whether the keyboard is taken, so that shortcuts should keep still.
    static bool IsAnyFocused();

    const std::string& Text() const { return _text; }
    /// Raises nothing.
    void SetText(std::string_view text);

    bool IsFocused() const;
    /// Begins an edit, ending that of any other input.
    void Focus();

    /// The player has changed the text.
    const Event<std::string>& OnChanged() const { return _onChanged; }
    /// Raised whether or not the text has changed, but not for an edit cut short by hiding the input.
    const Event<std::string>& OnEndEdit() const { return _onEndEdit; }

private:
    void OnWake() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;

    void Take(const KeyStroke& stroke);
    /// Puts `inserted` in the place of the marked text, or else of the characters from `from` up to `to`.
    void Replace(int from, int to, std::u32string_view inserted);
    void MoveCaret(int index);
    void EndEdit();
    int Length() const;
    /// In the label's space.
    float CaretX(int index) const;
    void ShowCaret();

    Ref<Label> _label;
    Ref<Transform> _caret;      ///< A child of the label's object.
    Ref<Transform> _highlight;  ///< Likewise; lies over the text while all of it is marked.
    std::string _text;
    int _maxLength = 64;  ///< Characters.
    WiredEvent<std::string> _onChanged;
    WiredEvent<std::string> _onEndEdit;

    std::string _textBeforeEdit;
    int _caretIndex = 0;
    bool _isAllMarked = false;
    double _caretMovedAt = 0;
    std::int64_t _focusFrame = -1;  ///< The last in which it was pressed or given the focus.
};

}  // namespace ottra
