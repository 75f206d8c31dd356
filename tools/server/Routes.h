#pragma once

#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>

#include "platform/Deployment.h"
#include "platform/FileStore.h"
#include "server/Content.h"
#include "server/Logins.h"
#include "server/Reports.h"
#include "server/Server.h"

namespace ottra::server {

/// The server's HTTP side: it checks each address's token and hands the request to its service, in a transaction.
class Server::Routes {
public:
    static constexpr const char* SETTINGS_FILE_NAME = "settings.json";

    explicit Routes(const ServerOptions& options);
    ~Routes();

private:
    friend class Server;

    using Request = httplib::Request;
    using Route = std::string (Routes::*)(const Request&);

    void Bind(int port);
    void WriteSettings();
    std::string Address() const;
    httplib::Server::Handler HandlerFor(Route route);
    /// Whether to hang up on the answer to this request; a drop asked for is used up.
    bool DropsReply(Route route);
    void CheckToken(const std::string& given, std::string_view setting) const;

    std::string LogIn(const Request& request);
    std::string RequestMessage(const Request& request);
    std::string ReadLevels(const Request& request);
    std::string WriteLevels(const Request& request);
    std::string DownloadFile(const Request& request);
    std::string UploadAnalytics(const Request& request);
    std::string CallAbService(const Request& request);

    platform::Deployment _settings;
    platform::FileStore _stateFiles;
    Database _database;
    Players _players{_database};
    Logins _logins;
    Content _content;
    Reports _reports;

    std::mutex _mutex;  ///< Over all of the above, and the flags.
    bool _dropsNextReply = false;
    bool _dropsNextUpload = false;

    httplib::Server _http;
    int _port = 0;
    std::thread _listener;
};

}  // namespace ottra::server
