#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "conf/ConfError.h"
#include "conf/table/ColHeader.h"
#include "conf/table/Val.h"

// A table never changes once built, and its rows, cells and indexes stay where they are for as long as it lives.
// Asking for a position, column or key that is not there throws `ConfError`.

namespace ottra::conf {

class Table;

class Row {
public:
    Row(const Json& cells, const Table& table, int index);

    int Count() const { return static_cast<int>(_cells.size()); }
    const Val& operator[](int position) const;
    const Val& operator[](std::string_view columnKey) const;
    bool ContainsKey(int position) const { return position >= 0 && position < Count(); }
    bool ContainsKey(std::string_view columnKey) const;

    auto begin() const { return _cells.begin(); }
    auto end() const { return _cells.end(); }

    /// Unless `condition` holds, warns with `message` and the names of this row and its table. Answers `condition`.
    bool Check(bool condition, std::string_view message) const;
    /// Throws a `ConfError` that names this row and its table.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    const Table* _table;
    int _index;
    std::vector<Val> _cells;
};

/// The rows of a table by their value in one unique column. `T` is `int`, `bool`, `std::string`, `float` or `DateTime`.
template <class T>
class TableIndex {
public:
    /// Throws when the column is not unique, is not of type `T`, or repeats a value.
    TableIndex(const Table& table, std::string_view columnKey);

    const Row& operator[](const T& key) const;
    bool ContainsKey(const T& key) const { return _rows.contains(key); }

private:
    const ColHeader* _column;
    std::map<T, const Row*> _rows;
};

/// Typed columns and rows, from one member of the document's "Tables".
class Table {
public:
    Table(std::string name, const Json& json);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const std::string& Name() const { return _name; }
    int ColsCount() const { return static_cast<int>(_header.size()); }
    int RowsCount() const { return static_cast<int>(_rows.size()); }

    const std::vector<ColHeader>& Header() const { return _header; }
    const ColHeader& Column(std::string_view key) const;
    /// Null when there is no such column.
    const ColHeader* FindColumn(std::string_view key) const;

    const Row& operator[](int position) const;
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

    /// The index of a unique column whose values are of type `T`.
    template <class T>
    const TableIndex<T>& ByIndex(std::string_view columnKey) const;

private:
    using AnyIndex = std::variant<TableIndex<int>, TableIndex<bool>, TableIndex<std::string>, TableIndex<float>,
                                  TableIndex<DateTime>>;

    [[noreturn]] void Fail(std::string_view problem) const;
    void AddColumn(const Json& column);
    void AddIndex(const ColHeader& column);

    std::string _name;
    std::vector<ColHeader> _header;
    std::vector<Row> _rows;
    std::map<int, AnyIndex> _indexes;  ///< By column position.
};

using IRow = Row;
using ITable = Table;

}  // namespace ottra::conf
