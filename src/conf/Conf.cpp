/*
 * Builds the configuration from a parsed document and a set of A/B groups, either given or read
 * from the settings.
 */
#include "conf/Conf.h"

#include <utility>

#include "conf/ConfError.h"

namespace ottra::conf {

namespace {

const Json& TablesOf(const Json& document) {
    const Json* tables = FindMember(document, "Tables");
    if (tables == nullptr) {
        throw ConfError("The document has no \"Tables\"");
    }
    return *tables;
}

ABTestProfile StoredGroups() {
    ABTestProfile groups;
    groups.TryToDeserializeFromSettings(ABTestProfile::SETTINGS_KEY);
    return groups;
}

}  // namespace

// `_tables` is declared before the areas, which are built from it. A document without "Tables"
// therefore throws before any area exists.
Conf::Conf(const Json& document, ABTestProfile groups) : _tables(std::move(groups), TablesOf(document)) {}

Conf::Conf(const Json& document) : Conf(document, StoredGroups()) {}

}  // namespace ottra::conf
