#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Json.h"
#include "social/host/JSMegaBridge.h"

namespace ottra::social {

/// One operation sent to the page. Its type is its class's name; the chain lets one request of a type run at a time.
class ISocialRequest {
public:
    virtual ~ISocialRequest() = default;

    virtual const std::string& GetRequestType() const = 0;
    /// True: a newer request of the type replaces this one instead of waiting behind it.
    virtual bool IsNeedToSkipInsteadCollectInRequestsChain() const = 0;
    virtual void SkipRequest() = 0;
    virtual void SendRequest(int operationId) = 0;
    virtual void TakeResponse(const std::string& response) = 0;
};

using RequestPtr = std::shared_ptr<ISocialRequest>;

/// What every request shares: the check of a page answer in JSON.
class FBRequestBase : public ISocialRequest {
public:
    /// Absent when the answer is usable, else the error's text; `json` receives the parsed answer. A null `response`
    /// is a missing one.
    static std::optional<std::string> GetError(const std::string* response, std::optional<Json>& json);
};

/// A request that is one page call and one answer; its family says how it is sent and what the answer means.
class PageRequest final : public FBRequestBase {
public:
    struct Form {
        std::string type;  ///< The request class's name, such as "OKGetMyInfo_request".
        bool isSkippable = false;
        std::function<void(int operationId)> send;
        std::function<void(const std::string& response)> take;
        std::function<void()> skip{};  ///< May be null.
    };

    explicit PageRequest(Form form) : _form(std::move(form)) {}

    const std::string& GetRequestType() const override { return _form.type; }
    bool IsNeedToSkipInsteadCollectInRequestsChain() const override { return _form.isSkippable; }
    void SkipRequest() override {
        if (_form.skip) {
            _form.skip();
        }
    }
    void SendRequest(int operationId) override { _form.send(operationId); }
    void TakeResponse(const std::string& response) override { _form.take(response); }

private:
    Form _form;
};

/// Switches the window out of full screen, as the page's dialogs need.
void LeaveFullScreen();

/// How a request goes out: the page function with `args`, and the operation id first or, with `ID_LAST`, last.
enum class eIdPlace { ID_FIRST, ID_LAST };
std::function<void(int operationId)> PageCall(std::string function, PageArgs args, bool isFullScreenOff = false,
                                              eIdPlace idPlace = eIdPlace::ID_FIRST);
/// For what the page does not offer: answers at once with an empty reply.
void AnswerItself(int operationId);
inline RequestPtr Make(PageRequest::Form form) {
    return std::make_shared<PageRequest>(std::move(form));
}

/// The requests waiting for an answer, by operation id. Ids count from 1 for the process and never come again.
class SocialRequestContainer {
public:
    int InsertNewOperation(RequestPtr operationObj);
    /// Uses up the next id without a request under it.
    int GenerateNewOperationId() { return ++m_LastOperationId; }
    /// Takes it out; null, after a warning, when it is not waiting.
    RequestPtr GetOperationById(int operationId);

private:
    std::map<int, RequestPtr> m_Responses;
    int m_LastOperationId = 0;
};

class IFBRequestsChain {
public:
    virtual ~IFBRequestsChain() = default;

    virtual void Push(RequestPtr request, int operationId) = 0;
    virtual void RequestComplete(int operationId) = 0;
};

/// Sends requests of one type one at a time, in order, while other types run beside them; or, without chaining, sends
/// everything at once.
class FBRequestsChain final : public IFBRequestsChain {
public:
    class Chain;
    class NoChain;

    explicit FBRequestsChain(bool isUseChain);

    void Push(RequestPtr request, int operationId) override { m_Behaviour->Push(std::move(request), operationId); }
    void RequestComplete(int operationId) override { m_Behaviour->RequestComplete(operationId); }

private:
    std::unique_ptr<IFBRequestsChain> m_Behaviour;
};

class FBRequestsChain::Chain final : public IFBRequestsChain {
public:
    void Push(RequestPtr request, int operationId) override;
    void RequestComplete(int operationId) override;

private:
    struct Request {
        RequestPtr m_Request;
        bool m_IsRuninig = false;  ///< Sent and not yet answered.
        int m_OperationId = 0;
    };

    std::vector<Request> m_Requests;
};

class FBRequestsChain::NoChain final : public IFBRequestsChain {
public:
    void Push(RequestPtr request, int operationId) override { request->SendRequest(operationId); }
    void RequestComplete(int /*operationId*/) override {}
};

/// Callbacks that several requests raise, removed by the token that adding gave.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    int Add(Callback callback) {
        _callbacks.emplace(++_lastToken, std::move(callback));
        return _lastToken;
    }
    void Remove(int token) { _callbacks.erase(token); }
    bool IsEmpty() const { return _callbacks.empty(); }
    /// Over a copy, so that a callback may add or remove.
    void Raise(Args... args) const {
        const auto callbacks = _callbacks;
        for (const auto& [token, callback] : callbacks) {
            callback(args...);
        }
    }

private:
    std::map<int, Callback> _callbacks;
    int _lastToken = 0;
};

/// What a request tells the manager about the handshake's outcome.
class IFbManager_for_FBTryToInit {
public:
    virtual ~IFbManager_for_FBTryToInit() = default;

    virtual void SetInit(bool isInit) = 0;
};

}  // namespace ottra::social
