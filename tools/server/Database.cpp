/*
 * Wraps one SQLite connection so that statements take and give plain cells and failures become
 * exceptions. Run prepares, binds, steps and finalises; Find and InTransaction are built on it.
 * Error texts are read from the connection, so a check has to follow its call directly.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace ottra::server {
namespace {

Database::Cell ReadCell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        default:
            const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
            // SQLite gives a null pointer and length 0 for an empty blob, which makes an empty
            // string here.
            return std::string(data, data + sqlite3_column_bytes(statement, column));
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // SQLite usually gives a handle even when opening fails. Taking it over before the check lets
    // it supply the message and still be closed.
    _connection.reset(connection);
    Require(status == SQLITE_OK);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::Run(std::string_view sql, std::initializer_list<Cell> arguments) {
    sqlite3_stmt* statement = nullptr;
    Require(sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr) ==
            SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finaliser(statement, sqlite3_finalize);

    int place = 0;
    // SQLite counts parameters from 1. A null cell binds nothing but still takes its place, and an
    // unbound parameter reads as NULL: after 5 and a null cell, the first is 5 and the second
    // NULL.
    for (const Cell& argument : arguments) {
        ++place;
        if (const auto* number = std::get_if<std::int64_t>(&argument._value)) {
            Require(sqlite3_bind_int64(statement, place, *number) == SQLITE_OK);
        } else if (const auto* text = std::get_if<std::string>(&argument._value)) {
            // SQLITE_STATIC makes no copy, which works because `arguments` outlive the statement
            // finalised in this function. Bound as a blob, the value doesn't equal the same text
            // written as an SQL literal.
            Require(sqlite3_bind_blob64(statement, place, text->data(), text->size(), SQLITE_STATIC) == SQLITE_OK);
        }
    }

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(ReadCell(statement, column));
        }
    }
    Require(status == SQLITE_DONE);
    return rows;
}

std::optional<Database::Row> Database::Find(std::string_view sql, std::initializer_list<Cell> arguments) {
    std::vector<Row> rows = Run(sql, arguments);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

void Database::InTransaction(const std::function<void()>& work) {
    // Takes the write lock at once instead of at the first change. SQLite doesn't nest BEGIN, so
    // `work` must not call InTransaction.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Called directly and not through Run, which could throw and replace the error being
        // passed on.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Require(bool isSuccess) const {
    if (!isSuccess) {
        throw std::runtime_error(std::string("The server's database: ") + sqlite3_errmsg(_connection.get()));
    }
}

}  // namespace ottra::server
