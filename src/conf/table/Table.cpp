/*
 * Builds a typed table from its JSON and answers lookups by position, column key or unique value.
 * The constructor works in a fixed order, columns, then rows, then indexes, as the later stages
 * point into the earlier ones. Rows find their columns through the table, and indexes are built up
 * front, so ByIndex merely checks the request and hands one out. Failures are thrown as ConfError
 * with the table's name.
 */
#include "conf/table/Table.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <utility>

#include "base/Assert.h"
#include "base/TypeName.h"

namespace ottra::conf {

namespace {

// Reads a cell through the getter for T, so an empty cell becomes a key too, such as 0 for int.
template <class T>
T ValueOf(const Val& cell) {
    if constexpr (std::is_same_v<T, int>) {
        return cell.Int();
    } else if constexpr (std::is_same_v<T, bool>) {
        return cell.Bool();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return cell.Str();
    } else if constexpr (std::is_same_v<T, float>) {
        return cell.Float();
    } else {
        return cell.DateTime();
    }
}

template <class T>
std::string KeyText(const T& key) {
    if constexpr (std::is_same_v<T, DateTime>) {
        return key.ToIso();
    } else {
        return fmt::to_string(key);
    }
}

[[noreturn]] void FailColumn(const ColHeader& column, std::string_view problem) {
    throw ConfError({column.TableName()},
                    fmt::format("Column {} {} in table {}", column.Key(), problem, column.TableName()));
}

void RequireUnique(const ColHeader& column) {
    if (!column.IsUnique()) {
        FailColumn(column, "must be unique");
    }
}

template <class T>
void RequireKeyType(const ColHeader& column) {
    if (column.ValidateType<T>()) {
        return;
    }
    throw ConfError({column.TableName()},
                    fmt::format("Use incorrect type {} for indexed column {} with type {} in table {}",
                                TypeName(typeid(T)), column.Key(), column.Type(), column.TableName()));
}

}  // namespace

// Runs while the table's constructor is still filling _rows, so only the table's name and header
// may be used here.
Row::Row(const Json& cells, const Table& table, int index) : _table(&table), _index(index) {
    // Surplus cells are ignored, a missing one is not: three cells under two columns pass, one
    // cell fails. Fail can be called this early because _table and _index are already set.
    if (!cells.is_array() || cells.size() < table.Header().size()) {
        Fail("a cell is needed for every column");
    }
    _cells.reserve(table.Header().size());
    for (const ColHeader& column : table.Header()) {
        _cells.emplace_back(cells[column.Index()], column, index);
    }
}

const Val& Row::operator[](int position) const {
    if (!ContainsKey(position)) {
        Fail(fmt::format("there is no column {}", position));
    }
    return _cells[position];
}

const Val& Row::operator[](std::string_view columnKey) const {
    // Column throws for an unknown key, and the constructor made a cell for each column, so the
    // position needs no check.
    return _cells[_table->Column(columnKey).Index()];
}

bool Row::ContainsKey(std::string_view columnKey) const {
    return _table->FindColumn(columnKey) != nullptr;
}

bool Row::Check(bool condition, std::string_view message) const {
    return Assert::Check(condition, "{} (table: {}, row: {})", message, _table->Name(), _index);
}

void Row::Fail(std::string_view problem) const {
    throw ConfError({_table->Name(), _index}, problem);
}

template <class T>
TableIndex<T>::TableIndex(const Table& table, std::string_view columnKey) : _column(&table.Column(columnKey)) {
    RequireUnique(*_column);
    RequireKeyType<T>(*_column);
    for (const Row& row : table) {
        // emplace leaves an existing key alone and reports false, which exposes the duplicate.
        // Empty cells count as values here, so two of them in a unique int column clash as 0.
        if (!_rows.emplace(ValueOf<T>(row[_column->Index()]), &row).second) {
            row.Fail(fmt::format("the unique column {} repeats a value", columnKey));
        }
    }
}

template <class T>
const Row& TableIndex<T>::operator[](const T& key) const {
    const auto found = _rows.find(key);
    if (found == _rows.end()) {
        throw ConfError({_column->TableName()}, fmt::format("no row has the {} {}", _column->Key(), KeyText(key)));
    }
    return *found->second;
}

Table::Table(std::string name, const Json& json) : _name(std::move(name)) {
    const Json* columns = FindMember(json, "columns");
    const Json* data = FindMember(json, "data");
    if (columns == nullptr || !columns->is_array() || data == nullptr || !data->is_array()) {
        Fail("the lists \"columns\" and \"data\" are needed");
    }

    // The header must be complete before the first row: a later emplace_back could move the
    // ColHeader objects that the cells point to.
    for (const Json& column : *columns) {
        AddColumn(column);
    }
    _rows.reserve(data->size());
    for (const Json& cells : *data) {
        // RowsCount() is taken before the row is added, so the first row gets index 0.
        _rows.emplace_back(cells, *this, RowsCount());
    }
    // Indexes store pointers into _rows, so they wait until it has stopped growing.
    for (const ColHeader& column : _header) {
        if (column.IsUnique()) {
            AddIndex(column);
        }
    }
}

const ColHeader& Table::Column(std::string_view key) const {
    const ColHeader* column = FindColumn(key);
    if (column == nullptr) {
        Fail(fmt::format("there is no column {}", key));
    }
    return *column;
}

const ColHeader* Table::FindColumn(std::string_view key) const {
    const auto found = std::ranges::find(_header, key, &ColHeader::Key);
    return found != _header.end() ? &*found : nullptr;
}

const Row& Table::operator[](int position) const {
    if (position < 0 || position >= RowsCount()) {
        Fail(fmt::format("there is no row {}", position));
    }
    return _rows[position];
}

template <class T>
const TableIndex<T>& Table::ByIndex(std::string_view columnKey) const {
    const ColHeader& column = Column(columnKey);
    RequireUnique(column);
    const auto found = _indexes.find(column.Index());
    // A unique INT_ARRAY or INT_RANGE column gets this far without an index, as AddIndex builds
    // none for lists.
    if (found == _indexes.end()) {
        FailColumn(column, "not found indexer");
    }
    // Must come before std::get, which would answer a wrong T with std::bad_variant_access instead
    // of a ConfError that names the column.
    RequireKeyType<T>(column);
    return std::get<TableIndex<T>>(found->second);
}

void Table::Fail(std::string_view problem) const {
    throw ConfError({_name}, problem);
}

void Table::AddColumn(const Json& column) {
    if (!column.is_object()) {
        Fail("a column must be an object");
    }

    const std::string key = TextMember(column, "key");
    // FindColumn returns the first match, so a second column of the same name could not be reached
    // by key.
    if (FindColumn(key) != nullptr) {
        Fail(fmt::format("two columns are called {}", key));
    }

    const std::string typeName = TextMember(column, "type");
    const auto type = ParseColumnType(typeName);
    if (!type) {
        Fail("Not found case label: " + typeName);
    }

    const Json* isUnique = FindMember(column, "is_unique");
    // ColsCount() is the size before the insertion, hence the new column's position, which also
    // picks its cell from each row. Only a JSON true makes it unique; 1 or "true" does not.
    _header.emplace_back(_name, key, *type, ColsCount(), isUnique != nullptr && *isUnique == true);
}

void Table::AddIndex(const ColHeader& column) {
    const auto add = [&](AnyIndex index) { _indexes.emplace(column.Index(), std::move(index)); };
    switch (column.Type()) {
        case eType::INT: add(TableIndex<int>(*this, column.Key())); break;
        case eType::BOOL: add(TableIndex<bool>(*this, column.Key())); break;
        case eType::STRING: add(TableIndex<std::string>(*this, column.Key())); break;
        case eType::FLOAT: add(TableIndex<float>(*this, column.Key())); break;
        case eType::DATETIME: add(TableIndex<DateTime>(*this, column.Key())); break;
        case eType::INT_ARRAY:
        case eType::INT_RANGE: break;
    }
}

// The template bodies are in this file, so other files can link only against the key types
// instantiated here. A new key type needs a line in both groups, a place in AnyIndex and a case in
// ValidateType, ValueOf and AddIndex.
template class TableIndex<int>;
template class TableIndex<bool>;
template class TableIndex<std::string>;
template class TableIndex<float>;
template class TableIndex<DateTime>;
template const TableIndex<int>& Table::ByIndex(std::string_view) const;
template const TableIndex<bool>& Table::ByIndex(std::string_view) const;
template const TableIndex<std::string>& Table::ByIndex(std::string_view) const;
template const TableIndex<float>& Table::ByIndex(std::string_view) const;
template const TableIndex<DateTime>& Table::ByIndex(std::string_view) const;

}  // namespace ottra::conf
