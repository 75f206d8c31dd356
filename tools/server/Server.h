#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"

namespace ottra::server {

struct ServerOptions {
    /// Made if need be. It holds "state.db" and the "settings.json" for the game. If it has an "_archivedata.bytes",
    /// that is served in place of the built one; if it has an "ab_groups.json", that is every player's A/B groups.
    std::filesystem::path stateFolder;
    int port = 0;  ///< 0 takes a free one.
    /// The game's own data, for its keys and its archive. Empty means next to the executable.
    std::filesystem::path builtData{};
    /// When set, the level server reads and writes the files "1.json", "2.json", ... of this folder, and neither the
    /// database nor the archive. Made if need be.
    std::filesystem::path levelsFolder{};
};

/// The other end of all the game's protocols, on the loopback interface only: for tests and the level editor.
/// It answers on threads of its own from the constructor's return until the destructor, one request at a time.
class Server {
public:
    /// Throws `std::runtime_error` when the port is taken or the folder unusable.
    explicit Server(const ServerOptions& options);
    ~Server();

    int Port() const;
    /// Given to the game as `--settings`, it points the game at this server for everything.
    std::filesystem::path SettingsFile() const;

    // What has arrived, for tests.

    /// The JSON text of the user's profile. Users are numbered from 1 as they first log in.
    std::optional<std::string> ProfileOf(std::uint64_t userId) const;
    /// One JSON text for each, oldest first. An upload sent again after a lost answer is counted once.
    std::vector<std::string> AnalyticsEvents() const;
    /// As "funnel?uid=7&event=start", oldest first.
    std::vector<std::string> AbCalls() const;

    // What can happen to a server, for tests.

    void ExpireTokens();
    /// Carries out the next request message, but hangs up instead of answering it.
    void DropNextReply();
    /// Takes in the next analytics upload, but hangs up instead of answering it.
    void DropNextUpload();
    /// Puts an event without a sender into the user's inbox.
    void PostEvent(std::uint64_t userId, const Bytes& data);

private:
    class Routes;
    std::unique_ptr<Routes> _routes;
};

}  // namespace ottra::server
