#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "conf/ab/ABTest.h"
#include "conf/ab/ABTestProfile.h"
#include "conf/table/Table.h"

namespace ottra::conf {

/// The tables of a document under their own names.
class TableSet {
public:
    /// `tables` is the document's "Tables" object. Throws `ConfError` when a table is malformed.
    explicit TableSet(const Json& tables);

    /// Throws `ConfError` when there is no such table.
    const Table& GetTable(std::string_view name) const;
    bool IsContainTable(std::string_view name) const { return _tables.contains(name); }
    /// In document order.
    const std::vector<std::string>& Names() const { return _names; }

private:
    std::map<std::string, Table, std::less<>> _tables;
    std::vector<std::string> _names;
};

/// The tables as one player sees them: a name may lead to another table, chosen by the player's A/B groups.
class TableManager {
public:
    TableManager(ABTestProfile profile, const Json& tables);

    /// Throws `ConfError` when there is no such table.
    const Table& operator[](std::string_view name) const;
    bool IsContainTable(std::string_view name) const;
    /// The document's own names, in its order.
    const std::vector<std::string>& TableNames() const { return _tables.Names(); }

    const conf::ABTestManager& ABTestManager() const { return _abTestManager; }

private:
    TableSet _tables;
    conf::ABTestManager _abTestManager;
};

using ITableManager = TableManager;
using ITableManagerForABTests = TableSet;

}  // namespace ottra::conf
