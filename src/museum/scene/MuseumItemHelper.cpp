/*
 * Turns an exhibit into its text id, name and icon id by looking up its id in two fixed tables.
 * The id comes from the museum manager, which must be bound when a lookup is made. An id outside
 * the tables gives an empty text id or icon id, not an error.
 */
#include "museum/scene/MuseumItemHelper.h"

#include <fmt/format.h>

#include <map>

#include "base/Text.h"
#include "core/DI.h"
#include "ui/strings/StringManager.h"

namespace ottra::museum {
namespace {

constexpr int ITEM_COUNT = 30;

struct sTables {
    std::map<std::string, std::string, std::less<>> textKeys;
    std::map<std::string, std::string, std::less<>> icons;
};

const sTables& Tables() {
    // Built on the first call and shared by later ones, so the references handed out stay valid.
    static const sTables tables = [] {
        sTables built;
        for (int number = 1; number <= ITEM_COUNT; ++number) {
            const std::string id = fmt::format("Museum_{:02}", number);
            // The doubled braces make fmt write a plain "{0}", which Name later replaces.
            built.textKeys.emplace(id, fmt::format("MUSEUM_ITEM_{{0}}_{:02}", number));
            built.icons.emplace(id, fmt::format("MuseumItemIcon{:02}", number));
        }
        return built;
    }();
    return tables;
}

std::string Lookup(const std::map<std::string, std::string, std::less<>>& table, const IMuseumItem& item) {
    const std::string id = DI::Get<IMuseumManager>()->GetItemId(item);
    const auto found = table.find(id);
    return found == table.end() ? std::string() : found->second;
}

}  // namespace

std::string MuseumItemHelper::GetString(const IMuseumItem& item) {
    return Lookup(Tables().textKeys, item);
}

std::string MuseumItemHelper::Name(const IMuseumItem& item) {
    // For number 7 this asks for "MUSEUM_ITEM_CAPTION_07". The outer call needs its namespace,
    // because the class's own GetString would hide it.
    return ottra::GetString(ReplaceAll(GetString(item), "{0}", "CAPTION"));
}

std::string MuseumItemHelper::GetIconImageId(const IMuseumItem& item) {
    return Lookup(Tables().icons, item);
}

}  // namespace ottra::museum
