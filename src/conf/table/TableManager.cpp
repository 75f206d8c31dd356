/*
 * Builds the document's tables up front and passes each requested name through the A/B manager
 * before looking it up, so a lookup may land on another table.
 */
#include "conf/table/TableManager.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "conf/ConfError.h"

namespace ottra::conf {

TableSet::TableSet(const Json& tables) {
    if (!tables.is_object()) {
        throw ConfError("\"Tables\" must be an object");
    }
    for (const auto& [name, table] : tables.items()) {
        // The name serves as map key and as Table argument; the table is built in place because it
        // cannot be copied.
        _tables.try_emplace(name, name, table);
        _names.push_back(name);
    }
}

const Table& TableSet::GetTable(std::string_view name) const {
    const auto found = _tables.find(name);
    if (found == _tables.end()) {
        throw ConfError({.table = std::string(name)}, "the table is missing");
    }
    return found->second;
}

// The A/B manager is handed _tables, which is declared first and therefore already built.
TableManager::TableManager(ABTestProfile profile, const Json& tables)
    : _tables(tables), _abTestManager(std::move(profile), _tables) {}

const Table& TableManager::operator[](std::string_view name) const {
    return _tables.GetTable(_abTestManager.GetTableName(name));
}

bool TableManager::IsContainTable(std::string_view name) const {
    return _tables.IsContainTable(_abTestManager.GetTableName(name));
}

}  // namespace ottra::conf
