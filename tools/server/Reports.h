#pragma once

#include <string>
#include <vector>

#include "server/Database.h"

namespace ottra::server {

/// Takes in what the game reports, and keeps it in order of arrival: analytics events, and calls of the A/B service.
class Reports {
public:
    Reports(Database& database, std::string analyticsHashKey);

    /// `body` is the gzip of lines of JSON, and `hash` its signature.
    void WriteEvents(ByteView body, const std::string& hash);
    std::vector<std::string> Events();

    /// `call` is the method with its query: "funnel?uid=7&event=start".
    void NoteAbCall(const std::string& call);
    std::vector<std::string> AbCalls();

private:
    std::vector<std::string> Texts(std::string_view sql);

    Database& _database;
    std::string _analyticsHashKey;
};

}  // namespace ottra::server
