/*
 * Holds the text table of the current language and tells subscribers when it is replaced. The
 * mediator component chooses the language at the start, from the stored setting or else from the
 * device, and passes it to the singleton, which has already tried to load English when it was
 * made. Labels get their texts by id through a source that is registered again on every successful
 * load.
 */
#include "ui/strings/StringManager.h"

#include <algorithm>

#include "base/Assert.h"
#include "base/Log.h"
#include "base/OrderedMap.h"
#include "base/Text.h"
#include "engine/resources/Resources.h"
#include "engine/text/Label.h"
#include "platform/Platform.h"
#include "ui/strings/NodeMediator.h"

namespace ottra {
namespace {

// Written by SwitchLanguages and read at the start; both must use the same key for a choice to
// last.
constexpr auto LANGUAGE_KEY = "QMTOOL_LANG";

constexpr auto KNOWN_LANGUAGES =
    "af ar eu be bg ca zh cs da nl en et fo fi fr de el iw hu is in it ja ko lv lt no pl pt ro ru sh sk sl es sv th tr "
    "uk vi zh-Hans zh-Hant";

std::string Unescaped(std::string_view value) {
    return ReplaceAll(ReplaceAll(ReplaceAll(value, "[endl]", "\n"), "[quote]", "\""), "[quote2]", "'");
}

}  // namespace

StringManager& StringManager::Inst() {
    static StringManager instance;
    return instance;
}

void StringManager::SupplyLabels() {
    Label::SetStringSource([](std::string_view id) {
        // Checking first lets an unknown id come back as "no text" instead of a logged "UNKNOWN".
        // Inst() is called inside the lambda because registration also runs from the constructor,
        // before the singleton is ready for use.
        return Inst().IsStringExist(id) ? std::optional(Inst().GetString(id)) : std::nullopt;
    });
}

bool StringManager::SetLanguage(std::string_view language) {
    const auto xml = Resources::ReadAsset(fmt::format("strings_{}", language));
    // The table is parsed into a local tree first, so a failed load leaves the current texts in
    // place.
    NodeMediator table;
    if (!xml || !table.LoadFromXml(*xml) || table.GetName() != "Stringlist") {
        return false;
    }
    m_CurLanguage = language;
    m_Strings.clear();
    for (const NodeMediator::Node& text : table.GetChildNodes("Text")) {
        // When an id occurs twice, the later entry wins.
        m_Strings[text->GetAttribute("id", "")] = Unescaped(text->GetAttribute("value", ""));
    }
    SupplyLabels();
    // Raised last, since subscribers look their texts up at once and must find the new ones.
    m_OnChangeLanguage.Raise(m_CurLanguage);
    return true;
}

std::string StringManager::GetString(std::string_view id) const {
    if (const auto found = m_Strings.find(id); found != m_Strings.end()) {
        return found->second;
    }
    Log::Info("StringManager: Unknown ID [{}]", id);
    return "UNKNOWN";
}

std::string GetString(std::string_view id) {
    return StringManager::Inst().GetString(id);
}

void StringManagerMediator::SwitchLanguages(std::string_view newLanguage) {
    // Without a started mediator, the choice is neither stored nor applied.
    if (Assert::Check(m_Inst != nullptr, "StringManagerMediator.SwitchLanguages: m_Inst == null")) {
        platform::Current().settings.SetString(LANGUAGE_KEY, newLanguage);
        StringManager::Inst().SetLanguage(newLanguage);
    }
}

void StringManagerMediator::OnStart() {
    // The first mediator stays in charge; a later one removes itself and must return before it
    // loads the language again.
    if (m_Inst) {
        Object().Destroy();
        return;
    }
    m_Inst = this;
    StringManager::Inst().SetLanguage(GetLanguageFromProfile());
}

std::string StringManagerMediator::GetLanguageFromProfile() {
    const std::string stored = platform::Current().settings.GetString(LANGUAGE_KEY);
    // A stored code is not compared with the known ones. If it has no table, SetLanguage keeps the
    // language already loaded.
    return stored.empty() ? GetLanguageFromSystemInfo() : stored;
}

std::string StringManagerMediator::GetLanguageFromSystemInfo() {
    // The tables go by older codes for these.
    static const OrderedMap<std::string, std::string> TABLE_CODES = {
        {"he", "iw"}, {"id", "in"}, {"hr", "sh"}, {"sr", "sh"}, {"nb", "no"}};

    const std::string& system = platform::Current().device.language;
    const std::string code = TABLE_CODES.Contains(system) ? TABLE_CODES.At(system) : system;
    // The whole code has to match: "he" becomes "iw" and passes, while "pt-BR" is not in the list
    // and gives "en".
    return std::ranges::count(SplitWords(KNOWN_LANGUAGES), code) > 0 ? code : "en";
}

}  // namespace ottra
