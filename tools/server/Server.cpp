/*
 * Gives the owner of the server a handle on `Routes`: it completes the options, builds the routes,
 * and afterwards reads or changes their state. HTTP handlers run on other threads, so the calls
 * that touch the database or the drop flags take the mutex of `Routes` first. The port and the
 * settings path are fixed once the constructor returns, and are read without it.
 */
#include "server/Server.h"

#include "crypto/Zip.h"
#include "platform/Folders.h"
#include "server/Routes.h"

namespace ottra::server {

Server::Server(const ServerOptions& options) {
    // Comes before `Routes`, which opens its database and writes its settings in this folder.
    std::filesystem::create_directories(options.stateFolder);
    ServerOptions completed = options;
    if (completed.builtData.empty()) {
        completed.builtData = platform::FindBuiltData();
    }
    _routes = std::make_unique<Routes>(completed);
}

// Defined here because `unique_ptr` needs the complete `Routes` to delete it, and the header only
// declares that class.
Server::~Server() = default;

int Server::Port() const {
    return _routes->_port;
}

std::filesystem::path Server::SettingsFile() const {
    return _routes->_stateFiles.Folder() / Routes::SETTINGS_FILE_NAME;
}

std::optional<std::string> Server::ProfileOf(std::uint64_t userId) const {
    const std::scoped_lock lock(_routes->_mutex);
    const std::optional<Players::Profile> profile = _routes->_players.ProfileOf(userId);
    // Empty both for a user without a profile and for data that doesn't unzip.
    const std::optional<Bytes> text = profile ? Zip::UnZipData(profile->data) : std::nullopt;
    return text ? std::optional(ToText(*text)) : std::nullopt;
}

std::vector<std::string> Server::AnalyticsEvents() const {
    const std::scoped_lock lock(_routes->_mutex);
    return _routes->_reports.Events();
}

std::vector<std::string> Server::AbCalls() const {
    const std::scoped_lock lock(_routes->_mutex);
    return _routes->_reports.AbCalls();
}

void Server::ExpireTokens() {
    const std::scoped_lock lock(_routes->_mutex);
    _routes->_logins.ExpireTokens();
}

void Server::DropNextReply() {
    const std::scoped_lock lock(_routes->_mutex);
    _routes->_dropsNextReply = true;
}

void Server::DropNextUpload() {
    const std::scoped_lock lock(_routes->_mutex);
    _routes->_dropsNextUpload = true;
}

void Server::PostEvent(std::uint64_t userId, const Bytes& data) {
    const std::scoped_lock lock(_routes->_mutex);
    _routes->_players.PostEvent(userId, std::nullopt, data);
}

}  // namespace ottra::server
