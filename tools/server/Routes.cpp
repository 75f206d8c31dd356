/*
 * Runs the HTTP server: it maps paths to handlers, runs each under one mutex and inside a database
 * transaction, and turns exceptions into status codes. A handler checks the token and method of
 * its address, passes the rest to `Logins`, `Content` or `Reports`, and returns the body of the
 * reply. The constructor returns once the listening thread is running, and the destructor stops
 * and joins that thread before the services go away.
 */
#include "server/Routes.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "server/Refusal.h"

namespace ottra::server {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr const char* CONTENT_TYPE = "application/octet-stream";
// 16 MiB, or 16,777,216 bytes.
constexpr std::size_t MAX_REQUEST_BYTES = std::size_t{16} << 20;
constexpr int HTTP_SERVER_ERROR = 500;

platform::Deployment LoadSettings(const std::filesystem::path& builtData) {
    platform::Deployment settings;
    settings.Load(builtData / "settings.json");
    return settings;
}

std::filesystem::path ArchiveToServe(const ServerOptions& options) {
    const std::filesystem::path own = options.stateFolder / datacache::ARCHIVE_DATA_FILE_NAME;
    return std::filesystem::exists(own) ? own : options.builtData / datacache::ARCHIVE_DATA_FILE_NAME;
}

// A request without the parameter reads as an empty method and is refused in the same way.
void DemandMethod(const httplib::Request& request, const std::string& method) {
    Demand(request.get_param_value("method") == method, Refusal::NOT_FOUND, "No such method");
}

Json JsonBody(const httplib::Request& request) {
    return ParseJson(request.body).value_or(nullptr);
}

void Refuse(httplib::Response& response, int status, const std::string& reason) {
    response.status = status;
    response.set_header("Error", reason);
}

}  // namespace

// Members are built in the order of their declaration, not of this list. `_settings` and
// `_database` must stay ahead of the services, which take their keys from the one and a reference
// to the other; `_players` is built just before `_logins`, which refers to it.
Server::Routes::Routes(const ServerOptions& options)
    : _settings(LoadSettings(options.builtData)),
      _stateFiles(options.stateFolder),
      _database(options.stateFolder / "state.db"),
      _logins(_database, _players, _settings.Text("backend_game_key")),
      _content(_database, ArchiveToServe(options), _settings.Text("data_archive_key"), options.levelsFolder),
      _reports(_database, _settings.Text("analytics_hash_key")) {
    _http.Post("/user", HandlerFor(&Routes::LogIn));
    _http.Put("/request", HandlerFor(&Routes::RequestMessage));
    _http.Get("/", HandlerFor(&Routes::ReadLevels));
    _http.Post("/", HandlerFor(&Routes::ReadLevels));
    _http.Post("/write/", HandlerFor(&Routes::WriteLevels));
    // The first group is the token and the second the file's name, read as `matches[1]` and
    // `matches[2]`. The version in between is matched but not captured.
    _http.Get("/ot/conf_android_[0-9.]+_([^/]*)/([^/]+)", HandlerFor(&Routes::DownloadFile));
    _http.Post("/write", HandlerFor(&Routes::UploadAnalytics));
    _http.Get("/backend/projects/([^/]+)/(params|impressions|inapps|subscriptions|funnel|metric)",
              HandlerFor(&Routes::CallAbService));

    // The port has to be known before the settings are written, since their addresses contain it.
    // Both calls can throw, so they come before the thread starts: destroying a joinable
    // `std::thread` would end the process.
    Bind(options.port);
    WriteSettings();
    _listener = std::thread([this] { _http.listen_after_bind(); });
    while (!_http.is_running()) {  // Until then a stop would go unheard.
        std::this_thread::yield();
    }
}

Server::Routes::~Routes() {
    // `join` waits for `listen_after_bind` to return, and it is the stop that makes it return.
    _http.stop();
    _listener.join();
}

void Server::Routes::Bind(int port) {
    _http.set_payload_max_length(MAX_REQUEST_BYTES);
    _http.set_keep_alive_max_count(1);  // An idle connection would hold up the stop.
    // The library's default would let two servers share one port.
    _http.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // Three cases: 0 takes whichever port the system gives, a free port is used as asked, and a
    // failed bind gives -1, which throws below.
    _port = port == 0 ? _http.bind_to_any_port(LOOPBACK) : _http.bind_to_port(LOOPBACK, port) ? port : -1;
    if (_port < 0) {
        throw std::runtime_error("Can't listen on port " + std::to_string(port));
    }
}

// All four servers are this one, and the paths tell them apart. The file is written at each start
// because the port may differ, while the two login keys come from the database.
void Server::Routes::WriteSettings() {
    const Json settings = {
        {"level_server", Address()},
        {"data_server", Address()},
        {"analytics_server", Address()},
        {"ab_server", Address()},
        {"backend_auth_url", Address() + "/user?method=user_auth"},
        {"backend_auth_aes_key", _logins.AesKey()},
        {"backend_auth_salt", _logins.SigningSalt()},
    };
    if (!_stateFiles.WriteText(SETTINGS_FILE_NAME, settings.dump(2) + "\n")) {
        throw std::runtime_error("Can't write the settings into " + _stateFiles.Folder().string());
    }
}

std::string Server::Routes::Address() const {
    return std::string("http://") + LOOPBACK + ":" + std::to_string(_port);
}

httplib::Server::Handler Server::Routes::HandlerFor(Route route) {
    return [this, route](const Request& request, httplib::Response& response) {
        // Held until the response is filled in, so requests run one at a time and `DropsReply` may
        // change its flags.
        const std::scoped_lock lock(_mutex);
        try {
            std::string body;
            // The work is finished before a drop is considered, so a dropped reply loses only the
            // answer, and a client that tries again meets the state its first try left.
            _database.InTransaction([&] { body = (this->*route)(request); });
            if (DropsReply(route)) {
                // The headers announce the full size, then the provider gives up without writing a
                // byte, so the client sees the connection break off.
                response.set_content_provider(body.size(), CONTENT_TYPE,
                                              [](auto, auto, httplib::DataSink&) { return false; });
            } else {
                response.set_content(body, CONTENT_TYPE);
            }
        } catch (const Refusal& refusal) {
            // `Refusal` and `Json::exception` both derive from `std::exception`, so they must be
            // caught ahead of it or they would come out as 500.
            Refuse(response, refusal.status, refusal.what());
        } catch (const Json::exception&) {
            Refuse(response, Refusal::BAD_REQUEST, "The JSON lacks a member, or has one of the wrong type");
        } catch (const std::exception& failure) {
            Refuse(response, HTTP_SERVER_ERROR, failure.what());
        }
    };
}

// Each flag is reset only by its own route, so an analytics upload doesn't use up a drop meant for
// a message. A handler that throws never gets here and leaves the flag set for the next request.
bool Server::Routes::DropsReply(Route route) {
    if (route == &Routes::RequestMessage) {
        return std::exchange(_dropsNextReply, false);
    }
    return route == &Routes::UploadAnalytics && std::exchange(_dropsNextUpload, false);
}

void Server::Routes::CheckToken(const std::string& given, std::string_view setting) const {
    // A missing parameter or header reads as empty, and is refused even if the setting is empty
    // too.
    Demand(!given.empty() && given == _settings.Text(setting), Refusal::FORBIDDEN, "Incorrect token");
}

std::string Server::Routes::LogIn(const Request& request) {
    DemandMethod(request, "user_auth");
    // The address in the reply is the path that the constructor gives to `RequestMessage`, so the
    // two must change together.
    return ToText(_logins.LogIn(AsBytes(request.body), Address() + "/request"));
}

// No `CheckToken` here: the token is part of the body, and `Logins` looks it up.
std::string Server::Routes::RequestMessage(const Request& request) {
    return ToText(_logins.Request(AsBytes(request.body)));
}

std::string Server::Routes::ReadLevels(const Request& request) {
    CheckToken(request.get_param_value("token"), "level_read_token");
    // Two methods share this address, so only what isn't `load_conf` goes on to the check that
    // refuses unknown ones.
    if (request.get_param_value("method") == "load_conf") {
        return _content.LoadConf();
    }
    DemandMethod(request, "load_lvl");
    return WriteJson(_content.LoadLevel(JsonBody(request)));
}

std::string Server::Routes::WriteLevels(const Request& request) {
    CheckToken(request.get_param_value("token"), "level_write_token");
    DemandMethod(request, "write_lvl");
    return WriteJson(_content.WriteLevel(JsonBody(request)));
}

std::string Server::Routes::DownloadFile(const Request& request) {
    CheckToken(request.matches[1], "data_token");
    return _content.File(request.matches[2]);
}

std::string Server::Routes::UploadAnalytics(const Request& request) {
    CheckToken(request.get_header_value("token"), "analytics_token");
    DemandMethod(request, "write_events");
    _reports.WriteEvents(AsBytes(request.body), request.get_header_value("hash"));
    return "{}";
}

std::string Server::Routes::CallAbService(const Request& request) {
    CheckToken(request.matches[1], "ab_project");
    const std::string method = request.matches[2];
    // Without a '?', `find` gives `npos`, which `min` cuts to the length, so that `substr` returns
    // an empty text rather than throwing. A target ending in "/funnel?uid=7" is noted as
    // "funnel?uid=7", and one ending in "/params" as "params".
    const std::size_t query = std::min(request.target.find('?'), request.target.size());
    _reports.NoteAbCall(method + request.target.substr(query));
    // The file is read at each call, so a change to the groups shows without a restart.
    return method == "params" ? _stateFiles.ReadText("ab_groups.json").value_or("{}") : "{}";
}

}  // namespace ottra::server
