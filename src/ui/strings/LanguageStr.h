#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ottra {

class Label;

/// Keeps a label showing one string id in the current language, where a plain `<Label string="ID"/>` is not enough.
class LanguageStr : public Component {
public:
    static void Describe(Schema<LanguageStr>& schema);

    const std::string& Id() const { return m_Id; }
    /// Leaves the text as it is until the next refresh.
    void SetId(std::string id) { m_Id = std::move(id); }
    /// Shows the other text at once.
    void SetNewTextId(std::string id);
    const Ref<Label>& GetLabel() const { return m_Label; }

protected:
    virtual void OnChangeLanguage(const std::string& language);
    virtual bool IsCanUpdateText() const { return true; }
    virtual void OnAwake_() {}

private:
    void OnWake() final;
    void OnEnable() final { Refresh(); }
    void Refresh();

    std::string m_Id;
    bool m_UseCurObjectLabel = true;
    Ref<Label> m_CustomLabel;
    bool m_OnlyFirstLetterIsUpper = false;
    Ref<Label> m_Label;
};

/// The engine has one kind of label for interface and world, plain and rich.
using LanguageStr_text = LanguageStr;
using LanguageTextLabel = LanguageStr;

}  // namespace ottra
