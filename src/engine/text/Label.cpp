/*
 * Shows text whose layout is made only when asked for. Setters, animations and new strings merely
 * mark it stale through `Invalidate`, and `Layout` rebuilds it, together with the bounds and the
 * mesh, before drawing or reading. The string source is shared by all labels, and its edition
 * number tells each one when to look its text up again.
 */
#include "engine/text/Label.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/draw/Painter.h"
#include "engine/resources/Resources.h"
#include "engine/schema/Schema.h"

namespace ottra {
namespace {

constexpr std::string_view DEFAULT_FONT = "Body";

struct Strings {
    Label::StringSource source;
    // Never negative, so a label's initial -1 forces a first lookup.
    int edition = 0;
};

Strings& CurrentStrings() {
    static Strings strings;
    return strings;
}

Rect Including(Rect bounds, const std::array<Vec2, 4>& quad) {
    for (const Vec2& corner : quad) {
        bounds = bounds.Including(corner);
    }
    return bounds;
}

}  // namespace

StringId FieldCodec<StringId>::Parse(std::string_view text, const FieldContext& context) {
    const Label::StringSource& source = CurrentStrings().source;
    // Until a source is set, any id passes unchecked.
    if (!text.empty() && source && !source(text)) {
        context.Fail(fmt::format("there is no string '{}' in data/strings", text));
    }
    return {std::string(text)};
}

void Label::Describe(Schema<Label>& schema) {
    schema.Inherit<Graphic>();
    schema.Field("text", &Label::_text);
    // If a layout gives both, this wins over "text", because the first call of `Text` overwrites
    // `_text`.
    schema.Field("string", &Label::_stringId);
    schema.Field("font", &Label::_font);
    schema.Field("size", &Label::_fontSize);
    schema.Field("align", &Label::_align);
    schema.Field("verticalAlign", &Label::_verticalAlign);
    schema.Field("wrap", &Label::_wraps);
    schema.Field("richText", &Label::_isRichText);
    schema.Field("shrinkTo", &Label::_leastScale);
    schema.Field("lineHeight", &Label::_lineHeight);
    schema.Field("letterSpacing", &Label::_letterSpacing);
    schema.Field("sprites", &Label::_sprites);
    schema.Field("outline", &Label::_outline);
    schema.Field("outlineColor", &Label::_outlineColor);
    schema.Field("shadow", &Label::_shadow);
    schema.Field("shadowColor", &Label::_shadowColor);
}

void Label::SetStringSource(StringSource source) {
    CurrentStrings().source = std::move(source);
    ++CurrentStrings().edition;
}

const std::string& Label::Text() const {
    const Strings& strings = CurrentStrings();
    if (!_stringId.id.empty() && _stringEdition != strings.edition) {
        // Noted before `Invalidate`, whose handlers may call `Text` again and would otherwise
        // repeat the lookup.
        _stringEdition = strings.edition;
        _text = (strings.source ? strings.source(_stringId.id) : std::nullopt).value_or(_stringId.id);
        Invalidate();
    }
    return _text;
}

void Label::SetText(std::string_view text) {
    // Done even if the text stays the same, or the next change of language would replace it.
    _stringId = {};
    if (_text != text) {
        _text = text;
        Invalidate();
    }
}

void Label::SetStringId(std::string_view id) {
    SetText({});
    _stringId.id = id;
    _stringEdition = -1;
}

template <class T>
void Label::Change(T& member, const T& value) {
    if (member != value) {
        member = value;
        Invalidate();
    }
}

void Label::SetFontSize(float size) {
    Change(_fontSize, size);
}
void Label::SetAlign(eAlign align) {
    Change(_align, align);
}
void Label::SetWraps(bool wraps) {
    Change(_wraps, wraps);
}
void Label::SetRichText(bool isRichText) {
    Change(_isRichText, isRichText);
}

Vec2 Label::Measure(std::string_view text, float width) const {
    // A least scale of 1 rules out shrinking, and the label's own layout is left alone.
    return LayOut(text, {{0, 0}, {width, 0}}, 1).size;
}

const TextLayout& Label::Layout() const {
    // Must come before the comparison below, since a new string resets `_laidOutIn`.
    const std::string& text = Text();
    const Rect& box = GetTransform().LocalRect();
    if (_laidOutIn == box) {
        return _layout;
    }
    // Still set here, it means that the rectangle has changed, which nobody has announced yet. If
    // it is absent, either `Invalidate` has raised the event, or this is a first layout or a
    // `ResetQuads`, which raise none.
    if (_laidOutIn) {
        Invalidate();
    }
    _layout = LayOut(text, box, _leastScale);
    _laidOutIn = box;
    _laidOutWith = PresentLengths();
    // Starts as a point, so that an empty text has bounds too.
    _bounds = {box.Center(), box.Center()};
    for (const TextCharacter& character : _layout.characters) {
        _bounds = Including(_bounds, character.quad);
    }
    _mesh.Invalidate();
    return _layout;
}

void Label::ResetQuads() {
    // Reset directly rather than by `Invalidate`, so that no event is raised.
    _laidOutIn.reset();
    Layout();
}

void Label::SetCharacterQuad(std::size_t index, const std::array<Vec2, 4>& quad) {
    // Brings the layout up to date first, or the next rebuild would wipe out the moved quad.
    Layout();
    _layout.characters.at(index).quad = quad;
    // The bounds only grow until the next layout; for the visibility test in `Draw`, too large
    // does no harm.
    _bounds = Including(_bounds, quad);
    _mesh.Invalidate();
}

void Label::Draw(Painter& painter) {
    const TextLayout& layout = Layout();
    // Grown on every side by the furthest reach of the effects: an outline of 2 and a shadow of
    // (3, 4) make 7.
    if (painter.Sees(_bounds.Grown(Vec2(_outline + Length(_shadow))))) {
        _mesh.Draw(painter, layout, {_outline, _outlineColor, _shadow, _shadowColor}, GetColor());
    }
}

// Animations change fields without the setters, so the lengths are compared with those of the last
// layout. Colours and the shadow are missing there because `Draw` passes them on afresh.
void Label::OnFieldAnimated() {
    if (PresentLengths() != _laidOutWith) {
        Invalidate();
    }
}

void Label::Invalidate() const {
    // Reset before raising, so that a handler that asks for the layout gets a new one.
    _laidOutIn.reset();
    _onVerticesChanged.Raise();
}

TextLayout Label::LayOut(std::string_view text, const Rect& box, float leastScale) const {
    const auto styled = _isRichText ? ParseRichText(text, _fontSize, _sprites) : ParsePlainText(text, _fontSize);
    const auto font = _font ? _font : Resources::FindFont(DEFAULT_FONT);
    if (!font) {
        throw std::runtime_error("The fonts are missing from the game's data");
    }
    return LayOutText(styled, *font, {box, _align, _verticalAlign, _wraps, leastScale, _lineHeight, _letterSpacing});
}

}  // namespace ottra
