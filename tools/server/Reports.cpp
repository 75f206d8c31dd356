/*
 * Stores analytics lines and A/B calls as rows, and reads them back in the order they were
 * inserted. An upload has to pass its signature, then unzip, and then be new by that signature
 * before its lines go in. Refused uploads therefore leave no rows, and repeated ones add none.
 */
#include "server/Reports.h"

#include "analytics/client/Signature.h"
#include "base/Text.h"
#include "crypto/Zip.h"
#include "server/Refusal.h"

namespace ottra::server {

Reports::Reports(Database& database, std::string analyticsHashKey)
    : _database(database), _analyticsHashKey(std::move(analyticsHashKey)) {
    _database.Run("CREATE TABLE IF NOT EXISTS analytics_events (line)");
    // The signatures of the uploads taken: a client whose answer was lost sends the same bytes again.
    _database.Run("CREATE TABLE IF NOT EXISTS analytics_uploads (hash PRIMARY KEY)");
    _database.Run("CREATE TABLE IF NOT EXISTS ab_calls (call)");
}

void Reports::WriteEvents(ByteView body, const std::string& hash) {
    // The signature covers the compressed bytes as they arrived, so it is checked before anything
    // is unpacked.
    Demand(hash == kvanalytics::Sign(body, AsBytes(_analyticsHashKey)), Refusal::FORBIDDEN, "Incorrect hash");
    const std::optional<Bytes> text = Zip::UnZipData(body);
    Demand(text.has_value(), Refusal::BAD_REQUEST, "The body is not gzip");
    if (!_database.Run("SELECT 1 FROM analytics_uploads WHERE hash = ?", {hash}).empty()) {
        // A repeat returns normally, so the client gets the same success as the first time and can
        // stop sending.
        return;
    }
    _database.Run("INSERT INTO analytics_uploads VALUES (?)", {hash});

    for (const std::string& line : Split(AsText(*text), "\n")) {
        // Empty lines are dropped: "a\n\nb" gives two rows.
        if (!line.empty()) {
            _database.Run("INSERT INTO analytics_events VALUES (?)", {line});
        }
    }
}

std::vector<std::string> Reports::Events() {
    return Texts("SELECT line FROM analytics_events ORDER BY rowid");
}

void Reports::NoteAbCall(const std::string& call) {
    _database.Run("INSERT INTO ab_calls VALUES (?)", {call});
}

std::vector<std::string> Reports::AbCalls() {
    return Texts("SELECT call FROM ab_calls ORDER BY rowid");
}

// The query must have text in its first column, as the rest of each row is ignored.
std::vector<std::string> Reports::Texts(std::string_view sql) {
    std::vector<std::string> texts;
    for (const Database::Row& row : _database.Run(sql)) {
        texts.push_back(row.front().Text());
    }
    return texts;
}

}  // namespace ottra::server
