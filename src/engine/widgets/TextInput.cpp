/*
 * Edits one line of UTF-8 text held in _text and mirrors it in a label, with a caret and a
 * highlight placed from the label's layout. The file-level focused pointer allows one edit at a
 * time; Focus sets it, and EndEdit or OnDisable clears it. Each frame OnFrame first ends an edit
 * after a press elsewhere, then feeds key strokes through Take to Replace or MoveCaret, and lastly
 * redraws the caret. Indices count decoded characters, not bytes.
 */
#include "engine/widgets/TextInput.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"

namespace ottra {
namespace {

constexpr double BLINK_SECONDS = 1;

TextInput* focused = nullptr;

}  // namespace

void TextInput::Describe(Schema<TextInput>& schema) {
    schema.Required("label", &TextInput::_label);
    schema.Required("caret", &TextInput::_caret);
    schema.Required("highlight", &TextInput::_highlight);
    schema.Field("text", &TextInput::_text);
    schema.Field("maxLength", &TextInput::_maxLength);
    schema.Field("onChanged", &TextInput::_onChanged);
    schema.Field("onEndEdit", &TextInput::_onEndEdit);
}

bool TextInput::IsAnyFocused() {
    return focused != nullptr;
}

void TextInput::SetText(std::string_view text) {
    _text = text;
    _label->SetText(_text);
    // A shorter text must not leave the caret behind its end. The maximum length is not applied
    // here, only to insertions in Replace.
    _caretIndex = std::min(_caretIndex, Length());
}

bool TextInput::IsFocused() const {
    return focused == this;
}

void TextInput::Focus() {
    // Noted even when the input already has the focus, since OnFrame uses it to tell a press on
    // this input from one elsewhere.
    _focusFrame = Time::Frame();
    if (focused && !IsFocused()) {
        focused->EndEdit();
    }
    if (IsActiveAndEnabled() && !IsFocused()) {
        focused = this;
        _textBeforeEdit = _text;
        MoveCaret(Length());
        // Must follow MoveCaret, which clears the mark.
        _isAllMarked = true;
    }
}

void TextInput::OnWake() {
    // Typed markup has to show as plain characters, and CaretX relies on a single left-aligned
    // line when it takes the rectangle's left edge as the start.
    _label->SetRichText(false);
    _label->SetWraps(false);
    _label->SetAlign(eAlign::LEFT);
    _label->SetText(_text);
    ShowCaret();
}

void TextInput::OnDisable() {
    if (IsFocused()) {
        focused = nullptr;
    }
}

void TextInput::OnFrame() {
    if (IsFocused() && Input::WasMousePressed() && _focusFrame != Time::Frame()) {
        EndEdit();
    }
    for (const KeyStroke& stroke : Input::KeyStrokes()) {
        // Asked again for each stroke: one such as Return ends the edit, and those after it in the
        // same frame must not change the text.
        if (IsFocused()) {
            Take(stroke);
        }
    }
    ShowCaret();
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    if (event.button != eMouseButton::LEFT) {
        return;
    }
    const bool wasFocused = IsFocused();
    Focus();
    // The press that begins the edit leaves all marked; only a later one places the caret.
    if (wasFocused) {
        const Vec2 world = Ref(Camera::ForLayer(Object().Layer()))->ScreenToWorld(event.position);
        const float x = _label->GetTransform().WorldToLocal(world).x;
        int index = 0;
        // Passes each character whose middle lies left of the press. With edges at 0, 10 and 20, a
        // press at 14 passes the middle at 5 but not the one at 15, so the index is 1.
        while (index < Length() && (CaretX(index) + CaretX(index + 1)) / 2 < x) {
            ++index;
        }
        MoveCaret(index);
    }
}

void TextInput::Take(const KeyStroke& stroke) {
    const std::string& key = stroke.key;
    if (!stroke.text.empty()) {
        Replace(_caretIndex, _caretIndex, DecodeUtf8(stroke.text));
    } else if (key == "Backspace") {
        // At the start the range is empty and nothing is erased, unless all is marked, in which
        // case Replace ignores the range.
        Replace(std::max(_caretIndex - 1, 0), _caretIndex, {});
    } else if (key == "Delete") {
        Replace(_caretIndex, _caretIndex + 1, {});
    } else if (key == "Left" || key == "Home") {
        MoveCaret(key == "Home" || _isAllMarked ? 0 : _caretIndex - 1);
    } else if (key == "Right" || key == "End") {
        MoveCaret(key == "End" ? Length() : _caretIndex + 1);
    } else if (key == "Escape") {
        // Restoring raises no change event; listeners get the old text from the end event instead.
        SetText(_textBeforeEdit);
        EndEdit();
    } else if (key == "Return" || key == "Keypad Enter" || key == "Tab") {
        EndEdit();
    }
}

void TextInput::Replace(int from, int to, std::u32string_view inserted) {
    std::u32string characters = _isAllMarked ? std::u32string() : DecodeUtf8(_text);
    // Dropping the marked text may leave fewer characters than the caret's index, and erase needs
    // a start within the string.
    from = std::min(from, Count(characters));
    characters.erase(from, to - from);
    // Only what still fits is inserted: with a maximum of 5, typing "xyz" into "abcd" at 2 gives
    // "abxcd" and the caret at 3. The lower bound of 0 covers a text already over the maximum.
    inserted = inserted.substr(0, std::max(_maxLength - Count(characters), 0));
    characters.insert(from, inserted);

    const std::string before = _text;
    SetText(EncodeUtf8(characters));
    MoveCaret(from + Count(inserted));
    if (_text != before) {
        _onChanged.Raise(_text);
    }
}

void TextInput::MoveCaret(int index) {
    _caretIndex = std::clamp(index, 0, Length());
    _isAllMarked = false;
    // Restarts the blink, so the caret is lit right after it moves.
    _caretMovedAt = Time::UnscaledNow();
}

void TextInput::EndEdit() {
    // Cleared before the event, so that a handler already finds the input unfocused and can focus
    // another.
    focused = nullptr;
    _onEndEdit.Raise(_text);
}

int TextInput::Length() const {
    return Count(DecodeUtf8(_text));
}

float TextInput::CaretX(int index) const {
    const auto& characters = _label->Layout().characters;
    if (index == 0 || characters.empty()) {
        return _label->GetTransform().LocalRect().min.x;
    }
    const TextCharacter& before = characters[std::min(index, Count(characters)) - 1];
    return before.pen.x + before.advance;
}

void TextInput::ShowCaret() {
    // Lit for the first half of each second since the last move: at 0.3 and 1.2 seconds, but not
    // at 0.7.
    const bool isLit = std::fmod(Time::UnscaledNow() - _caretMovedAt, BLINK_SECONDS) < BLINK_SECONDS / 2;
    _caret->Object().SetActive(IsFocused() && isLit);
    _highlight->Object().SetActive(IsFocused() && _isAllMarked && !_text.empty());
    if (IsFocused()) {
        const float left = CaretX(0);
        const float width = CaretX(Length()) - left;
        _caret->SetLocalPosition({CaretX(_caretIndex), _caret->LocalPosition().y});
        _highlight->SetSize({width, _highlight->Size().y});
        // Offsets by the pivot so that the left edge meets the text: left -100, width 80 and pivot
        // 0.5 give -60.
        _highlight->SetLocalPosition({left + width * _highlight->Pivot().x, _highlight->LocalPosition().y});
    }
}

}  // namespace ottra
