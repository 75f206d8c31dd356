#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/draw/Drawable.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"

namespace ottra {

/// The id of a text in the string table. In a layout, one that the table lacks is an error.
struct StringId {
    std::string id;
};

template <>
struct FieldCodec<StringId> {
    static StringId Parse(std::string_view text, const FieldContext& context);
};

/// Text, for the interface and the world alike. It wraps within its object's rectangle, and shrinks if it still does
/// not fit. On an object without a size it is aligned to the object's position. `ParseRichText` lists the tags.
///
/// The colour is that of the letters; its alpha also fades outline, shadow and inline sprites.
class Label final : public Graphic {
public:
    /// Gives the text of a string id; absent when there is no such id.
    using StringSource = std::function<std::optional<std::string>(std::string_view id)>;

    static void Describe(Schema<Label>& schema);

    /// Tells all labels where the strings come from. Call it again when the language has changed.
    static void SetStringSource(StringSource source);

    /// With its tags.
    const std::string& Text() const;
    /// Also lets go of the string id.
    void SetText(std::string_view text);
    /// Shows that string from now on, in whatever language; an unknown id shows as itself.
    void SetStringId(std::string_view id);

    /// In the object's units, before any shrinking.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    void SetAlign(eAlign align);
    void SetWraps(bool wraps);
    /// Without rich text, tags show as they are written: right for whatever a player has typed.
    void SetRichText(bool isRichText);
    void SetOutlineColor(Color color) { _outlineColor = color; }

    /// What the text takes up at full size, wrapped at the rectangle's present width.
    Vec2 PreferredSize() const override { return Measure(Text(), GetTransform().Size().x); }
    /// The same for any text and width; a width of 0 sets no limit.
    Vec2 Measure(std::string_view text, float width) const;

    /// The text as it is drawn now; good until the label changes.
    const TextLayout& Layout() const;
    /// Lays the text out anew, so that every character's quad is straight again.
    void ResetQuads();
    /// Moves one character of `Layout()` until the text or its rectangle changes. The quad must stay a parallelogram.
    void SetCharacterQuad(std::size_t index, const std::array<Vec2, 4>& quad);
    /// Raised when the quads have been, or are about to be, laid out anew for any reason but `ResetQuads`.
    /// This may happen while the frame is drawn, so a handler should only take note.
    const Event<>& OnVerticesChanged() const { return _onVerticesChanged; }

private:
    void Draw(Painter& painter) override;
    Color Tint() const override { return Color::WHITE.WithAlpha(Alpha()); }
    void OnFieldAnimated() override;

    /// The fields that an animation may glide, and that the layout or the glyphs depend on.
    using Lengths = std::array<float, 4>;
    Lengths PresentLengths() const { return {_fontSize, _lineHeight, _letterSpacing, _outline}; }

    template <class T>
    void Change(T& member, const T& value);
    void Invalidate() const;
    TextLayout LayOut(std::string_view text, const Rect& box, float leastScale) const;

    mutable std::string _text;
    StringId _stringId;
    mutable int _stringEdition = -1;  ///< Of the source, when `_text` was last looked up.

    std::shared_ptr<const Font> _font;  ///< Null is "Body".
    float _fontSize = 48;
    eAlign _align = eAlign::CENTER;
    eVerticalAlign _verticalAlign = eVerticalAlign::MIDDLE;
    bool _wraps = true;
    bool _isRichText = true;
    float _leastScale = 0.5f;
    float _lineHeight = TextOptions().lineHeight;
    float _letterSpacing = 0;
    std::vector<SpritePtr> _sprites;
    float _outline = 0;
    Color _outlineColor = TextEffects().outlineColor;
    Vec2 _shadow;
    Color _shadowColor = TextEffects().shadowColor;

    mutable std::optional<Rect> _laidOutIn;  ///< Absent while the layout is stale.
    mutable Lengths _laidOutWith{};
    mutable TextLayout _layout;
    mutable Rect _bounds;  ///< Around all quads.
    mutable TextMesh _mesh;
    mutable Event<> _onVerticesChanged;
};

}  // namespace ottra
