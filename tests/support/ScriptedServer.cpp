/*
 * Serves scripted HTTP replies on the loopback interface and records each request. The constructor
 * binds a port, starts the listener thread and returns once the server runs. The server's threads
 * then call State::Answer, where one mutex guards the script, the request list and the ending
 * flag. The destructor releases silent answers before it stops the server and joins the thread.
 */
#include "support/ScriptedServer.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace ottra::test {

struct ScriptedServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        // Held during the script as well, so a script may keep state without a lock of its own. It
        // must not call Requests(), which takes the same mutex.
        std::unique_lock lock(mutex);
        requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        const Reply reply = script(requests.back());

        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        switch (reply.manner) {
            case eManner::WHOLE: response.set_content(reply.body, "application/octet-stream"); break;
            case eManner::CUT_OFF:
                // Announces the full size but sends half and then fails, which ends the
                // connection: a 10-byte body promises 10 bytes and delivers 5. The body is copied
                // because the provider runs after reply is gone.
                response.set_content_provider(reply.body.size(), "application/octet-stream",
                                              [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                                  sink.write(body.data(), body.size() / 2);
                                                  return false;
                                              });
                break;
            // Waiting releases the mutex, so other requests and Requests() carry on meanwhile.
            case eManner::SILENT: onEnding.wait(lock, [this] { return isEnding; }); break;
        }
    }

    std::function<Reply(const Request&)> script;
    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::mutex mutex;
    std::condition_variable onEnding;
    bool isEnding = false;
    std::vector<Request> requests;
};

ScriptedServer::ScriptedServer(std::function<Reply(const Request&)> script) : _state(std::make_unique<State>()) {
    _state->script = std::move(script);
    const auto answer = std::bind_front(&State::Answer, _state.get());
    httplib::Server& server = _state->server;
    // Post and Put have several overloads, so the handler type is spelled out to choose one.
    server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer)).Put(".*", httplib::Server::Handler(answer));
    server.set_keep_alive_max_count(1);  // An idle connection would hold up the stop.

    _state->port = server.bind_to_any_port("127.0.0.1");
    _state->listener = std::thread([&server] { server.listen_after_bind(); });
    // The test may connect, or destroy the server, as soon as the constructor returns, so it waits
    // until the listener is up.
    while (!server.is_running()) {
        std::this_thread::yield();
    }
}

ScriptedServer::ScriptedServer(std::vector<Reply> replies)
    : ScriptedServer([replies = std::move(replies), next = std::size_t{0}](const Request&) mutable {
          // Two replies give the indices 0, 1, 1, 1. The list needs at least one reply.
          return replies[std::min(next++, replies.size() - 1)];
      }) {}

ScriptedServer::~ScriptedServer() {
    {
        const std::scoped_lock lock(_state->mutex);
        // Set under the mutex, so that a silent answer can't miss it between testing the flag and
        // going to sleep. Unless woken, such an answer would keep its server thread busy and the
        // join below waiting.
        _state->isEnding = true;
    }
    _state->onEnding.notify_all();
    _state->server.stop();
    _state->listener.join();
}

std::string ScriptedServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(_state->port);
}

std::vector<ScriptedServer::Request> ScriptedServer::Requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

}  // namespace ottra::test
