/*
 * Turns text into a list of characters that each carry their own size, colour and perhaps a
 * sprite. The rich reader keeps a stack of sizes and one of colours; opening tags push, closing
 * tags pop, and each character takes what is on top. Whatever is not understood as a tag stays in
 * the text as written.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <utility>

#include "base/Numbers.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/HexColor.h"
#include "engine/resources/Resources.h"

namespace ottra {
namespace {

constexpr char32_t OBJECT_REPLACEMENT = U'\uFFFC';

// Good for one `Read`, which gives its result away. The sprites are only borrowed and must last
// until then.
class RichTextReader {
public:
    RichTextReader(float fontSize, std::span<const SpritePtr> sprites) : _sizes{fontSize}, _sprites(sprites) {}

    std::vector<StyledCharacter> Read(std::string_view text) {
        const std::u32string characters = DecodeUtf8(text);
        for (std::size_t i = 0; i < characters.size(); ++i) {
            // Without a closing bracket, "<" is an ordinary character, as in "a < b".
            const std::size_t close = characters[i] == U'<' ? characters.find(U'>', i) : std::u32string::npos;
            if (close != std::u32string::npos && ApplyTag(EncodeUtf8(characters.substr(i + 1, close - i - 1)))) {
                i = close;
            } else {
                // Only the one character is taken, so after a failed tag the search goes on right
                // behind its "<": in "<<size=30>" the first bracket is shown and the rest still
                // works.
                _result.push_back({characters[i], _sizes.back(), _colors.back()});
            }
        }
        return std::move(_result);
    }

private:
    /// False when it is no tag.
    bool ApplyTag(std::string_view tag) {
        if (tag == "/size") {
            return Close(_sizes);
        }
        if (tag == "/color") {
            return Close(_colors);
        }
        const std::size_t equals = tag.find('=');
        if (equals == std::string_view::npos) {
            return false;
        }
        const std::string_view name = tag.substr(0, equals);
        // Quotes are optional: "50%" counts the same with or without them.
        const std::string value = ReplaceAll(tag.substr(equals + 1), "\"", "");
        if (name == "size") {
            return Open(_sizes, ReadSize(value));
        }
        if (name == "color") {
            return Open(_colors, ParseHexColor(value));
        }
        if (name == "sprite index") {
            // A value that is no number becomes -1, which the range test refuses along with real
            // negatives.
            const int index = Parse<int>(value).value_or(-1);
            return index >= 0 && index < Count(_sprites) && AddSprite(_sprites[index]);
        }
        return name == "sprite name" && AddSprite(Resources::FindSprite(value));
    }

    std::optional<float> ReadSize(std::string_view value) const {
        const bool isShare = value.ends_with('%');
        const auto number = Parse<float>(value.substr(0, value.size() - isShare));
        if (!number) {
            return std::nullopt;
        }
        // Shares and steps start from the label's own size, not from the enclosing tag. At 48,
        // "50%" gives 24 and "-8" gives 40, even inside "<size=30>"; "-60" would give -12 and is
        // raised to 1.
        const float base = _sizes.front();
        const bool isStep = value.starts_with('+') || value.starts_with('-');
        return std::max(isShare ? base * *number / 100 : isStep ? base + *number : *number, 1.0f);
    }

    // A sprite takes one place in the list, like a letter, with the current size and colour. A
    // null one adds nothing, and its tag is shown as text.
    bool AddSprite(SpritePtr sprite) {
        if (sprite) {
            _result.push_back({OBJECT_REPLACEMENT, _sizes.back(), _colors.back(), sprite});
        }
        return sprite != nullptr;
    }

    // An unreadable value pushes nothing and returns false, so the tag appears as written.
    template <class Stack, class T>
    static bool Open(Stack& stack, const std::optional<T>& value) {
        if (value) {
            stack.push_back(*value);  // NOLINT(bugprone-optional-value-conversion): for stacks of optionals too.
        }
        return value.has_value();
    }

    template <class Stack>
    static bool Close(Stack& stack) {
        // The bottom entry is the label's own style and is never popped, so `back` always has
        // something to return. A closing tag too many is swallowed without effect.
        if (stack.size() > 1) {
            stack.pop_back();
        }
        return true;
    }

    std::vector<float> _sizes;
    std::vector<std::optional<Color>> _colors{std::nullopt};
    std::span<const SpritePtr> _sprites;
    std::vector<StyledCharacter> _result;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize, std::span<const SpritePtr> sprites) {
    return RichTextReader(fontSize, sprites).Read(text);
}

// Brackets get no special treatment here, and colour and sprite keep their defaults.
std::vector<StyledCharacter> ParsePlainText(std::string_view text, float fontSize) {
    std::vector<StyledCharacter> characters;
    for (const char32_t code : DecodeUtf8(text)) {
        characters.push_back({code, fontSize});
    }
    return characters;
}

}  // namespace ottra
