/*
 * Keeps a label in step with a string id and the current language. Waking picks the label,
 * subscribes to language changes and does the first refresh. Each refresh looks the id up afresh,
 * so one that a subclass blocks is made up for by the next.
 */
#include "ui/strings/LanguageStr.h"

#include "base/Assert.h"
#include "base/Text.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/strings/StringManager.h"

namespace ottra {

void LanguageStr::Describe(Schema<LanguageStr>& schema) {
    schema.Field("id", &LanguageStr::m_Id);
    schema.Field("useCurObjectLabel", &LanguageStr::m_UseCurObjectLabel);
    schema.Field("customLabel", &LanguageStr::m_CustomLabel);
    schema.Field("onlyFirstLetterIsUpper", &LanguageStr::m_OnlyFirstLetterIsUpper);
}

void LanguageStr::SetNewTextId(std::string id) {
    m_Id = std::move(id);
    Refresh();
}

void LanguageStr::OnWake() {
    m_Label = m_UseCurObjectLabel ? GetComponent<Label>() : m_CustomLabel;
    // A missing label passes only while IsCanUpdateText() is false. The label is picked before
    // OnAwake_(), so that a subclass can already use GetLabel() there.
    Assert::Check(m_Label || !IsCanUpdateText(), m_Id);
    OnAwake_();
    StringManager::Inst().ev_OnChangeLanguage().Subscribe(this, &LanguageStr::Refresh);
    Refresh();
}

void LanguageStr::Refresh() {
    if (IsCanUpdateText()) {
        OnChangeLanguage(StringManager::Inst().GetLanguage());
    }
}

void LanguageStr::OnChangeLanguage(const std::string& /*language*/) {
    if (!m_Label) {
        return;
    }
    const std::string text = GetString(m_Id);
    // The first character is kept, not raised: "SAVE GAME" becomes "Save game", but "save" stays
    // "save". The empty check comes first because front() needs a character.
    m_Label->SetText(m_OnlyFirstLetterIsUpper && !text.empty() ? text.front() + ToLower(text.substr(1)) : text);
}

}  // namespace ottra
