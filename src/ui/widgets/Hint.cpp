#include "ui/widgets/Hint.h"

#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/strings/LanguageStr.h"
#include "ui/strings/StringManager.h"

namespace ottra {

void Hint::Describe(Schema<Hint>& schema) {
    schema.Field("showTime", &Hint::_showTime);
    schema.Field("fadeTime", &Hint::_fadeTime);
    schema.Field("scrollSize", &Hint::_scrollSize);
    schema.Field("offset", &Hint::_offset);
}

void Hint::Show(Vec2 target, std::string_view stringId) {
    GetTransform().SetPosition(target + _offset);
    _startPosition = GetTransform().LocalPosition();
    Object().SetActive(true);
    if (!stringId.empty()) {
        GetComponent<LanguageTextLabel>()->SetEnabled(false);
        GetComponent<Label>()->SetText(GetString(stringId));
    }
    SetPresence(1);
    _alphaInterp.Timer(_showTime, [this] {
        _alphaInterp.Interpolate(
            1, 0, _fadeTime, [this](float alpha) { SetPresence(alpha); }, [this] { Object().SetActive(false); });
    });
}

const std::string& Hint::StringId() const {
    return GetComponent<LanguageTextLabel>()->Id();
}

void Hint::SetStringId(std::string id) {
    GetComponent<LanguageTextLabel>()->SetId(std::move(id));
}

void Hint::SetPresence(float alpha) {
    GetComponent<Label>()->SetAlpha(alpha);
    GetTransform().SetLocalPosition(_startPosition + Vec2(0, _scrollSize * Clamp01(1 - alpha)));
}

}  // namespace ottra
