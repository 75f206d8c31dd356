#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Bytes.h"

struct sqlite3;

namespace ottra::server {

/// An SQLite file. Every failure throws `std::runtime_error`. Not for two threads at once.
class Database {
public:
    /// A column's value. Text and bytes are both stored as blobs.
    class Cell {
    public:
        Cell() = default;
        template <std::integral Int>
        Cell(Int number) : _value(static_cast<std::int64_t>(number)) {}
        Cell(std::string text) : _value(std::move(text)) {}
        Cell(const Bytes& bytes) : _value(ToText(bytes)) {}

        bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
        std::int64_t Int() const { return std::get<std::int64_t>(_value); }
        std::uint64_t Id() const { return static_cast<std::uint64_t>(Int()); }
        const std::string& Text() const { return std::get<std::string>(_value); }
        Bytes Blob() const { return ToBytes(Text()); }

    private:
        friend class Database;

        std::variant<std::monostate, std::int64_t, std::string> _value;
    };
    using Row = std::vector<Cell>;

    explicit Database(const std::filesystem::path& file);

    /// Runs one statement, with `arguments` for its question marks.
    std::vector<Row> Run(std::string_view sql, std::initializer_list<Cell> arguments = {});
    /// The same, for a statement that gives one row at most.
    std::optional<Row> Find(std::string_view sql, std::initializer_list<Cell> arguments = {});

    /// Keeps all that `work` changes, or none of it if it throws.
    void InTransaction(const std::function<void()>& work);

private:
    void Require(bool isSuccess) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace ottra::server
