#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ottra::test {

/// An HTTP server on a free loopback port that answers as the test says. It runs on threads of its own.
class ScriptedServer {
public:
    struct Request {
        std::string method;
        std::string target;  ///< Path and query.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    enum class eManner {
        WHOLE,
        CUT_OFF,  ///< Hangs up halfway through the body.
        SILENT,   ///< Says nothing for as long as the server lives.
    };

    struct Reply {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        eManner manner = eManner::WHOLE;
    };

    /// `script` is called for one request at a time, but not on the test's thread: it must not log.
    explicit ScriptedServer(std::function<Reply(const Request&)> script);
    /// Gives these replies in turn, and then the last one again and again.
    explicit ScriptedServer(std::vector<Reply> replies);
    ~ScriptedServer();

    /// "http://127.0.0.1:port", without a path.
    std::string Address() const;
    /// An address at which nobody listens.
    static std::string RefusingAddress() { return "http://127.0.0.1:1"; }

    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace ottra::test
