#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace ottra {

/// Every text that the player reads, by id, in the current language. The tables are written in data/strings/.
class StringManager {
public:
    /// Made on first use, in English.
    static StringManager& Inst();
    /// Lets layouts name texts by id: `<Label string="ID"/>`.
    static void SupplyLabels();

    /// False, with nothing changed, when that language has no readable table.
    bool SetLanguage(std::string_view language);
    const std::string& GetLanguage() const { return m_CurLanguage; }
    void Refresh() { SetLanguage(std::string(m_CurLanguage)); }
    /// Raised after every successful load, with the language's code.
    const Event<const std::string&>& ev_OnChangeLanguage() const { return m_OnChangeLanguage; }

    /// "UNKNOWN" for an id that the table lacks.
    std::string GetString(std::string_view id) const;
    bool IsStringExist(std::string_view id) const { return m_Strings.contains(id); }

private:
    StringManager() { Refresh(); }

    Event<const std::string&> m_OnChangeLanguage;
    std::string m_CurLanguage = "en";
    std::map<std::string, std::string, std::less<>> m_Strings;
};

using IStringManager = StringManager;

/// `StringManager::Inst().GetString(id)`, for short.
std::string GetString(std::string_view id);

/// Picks the language at the start, the stored one or else the system's, and remembers a switch.
class StringManagerMediator final : public Component {
public:
    static void SwitchLanguages(std::string_view newLanguage);

private:
    void OnStart() override;
    static std::string GetLanguageFromProfile();
    static std::string GetLanguageFromSystemInfo();

    inline static Ref<StringManagerMediator> m_Inst;
};

}  // namespace ottra
