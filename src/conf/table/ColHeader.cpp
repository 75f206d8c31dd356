/*
 * Matches a document's type word against the lower-cased enum names, so "int" gives INT but "Int"
 * gives nothing.
 */
#include "conf/table/ColHeader.h"

#include "base/Text.h"

namespace ottra::conf {

std::optional<eType> ParseColumnType(std::string_view name) {
    for (const auto& entry : ENUM_ENTRIES<eType>) {
        if (ToLower(entry.name) == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

}  // namespace ottra::conf
