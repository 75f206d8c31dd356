/*
 * Carries requests to the page and keeps track of the ones still unanswered. A request gets an id
 * from the container, and the chain then decides whether it is sent now, waits behind one of its
 * type, or replaces it. Send functions built here put that id among the page call's arguments, so
 * an answer can be matched to its request. Completion is reported to the chain by the same id,
 * which frees the next waiting request of the type.
 */
#include "social/host/SocialRequest.h"

#include <nlohmann/json.hpp>

#include "base/Assert.h"
#include "base/Text.h"
#include "platform/Platform.h"
#include "social/host/FBFlashManager.h"

namespace ottra::social {

// Checks run from the crudest failure to the finest: no text, the word null in any letter case,
// text that is not a JSON object, then an error reported inside the object. An answer holding
// {"error_code": 100} gives "error_code: 100". In the last two cases `json` stays filled although
// an error is returned.
std::optional<std::string> FBRequestBase::GetError(const std::string* response, std::optional<Json>& json) {
    json.reset();
    if (response == nullptr) {
        return "NULLPTR_ERROR";
    }
    if (ToLower(*response) == "null") {
        return "UNKNOWN_ERROR";
    }
    json = ParseJson(*response);
    if (!json || !json->is_object()) {
        return "PARSE_ERROR";
    }
    if (const Json* error = FindMember(*json, "error")) {
        return WriteJson(*error);
    }
    if (const Json* code = FindMember(*json, "error_code")) {
        std::string text = "error_code: " + WriteJson(*code);
        if (const Json* message = FindMember(*json, "error_message")) {
            text += ", error_message: " + WriteJson(*message);
        }
        return text;
    }
    return std::nullopt;
}

void LeaveFullScreen() {
    platform::Window& window = platform::Current().window;
    if (window.IsFullscreen()) {
        window.SetFullscreen(false);
    }
}

std::function<void(int)> PageCall(std::string function, PageArgs args, bool isFullScreenOff, eIdPlace idPlace) {
    return [function = std::move(function), args = std::move(args), isFullScreenOff, idPlace](int operationId) {
        if (isFullScreenOff) {
            LeaveFullScreen();
        }
        // Works on a copy, so the stored arguments never gather ids. With arguments a, b and id 7
        // the page gets 7, a, b, or a, b, 7 for `ID_LAST`.
        PageArgs withId = args;
        withId.insert(idPlace == eIdPlace::ID_FIRST ? withId.begin() : withId.end(), operationId);
        JSMegaBridge::ExternalCall(function, withId);
    };
}

void AnswerItself(int operationId) {
    FBFlashManager::CallFromFlash(operationId, "");
}

int SocialRequestContainer::InsertNewOperation(RequestPtr operationObj) {
    const int operationId = GenerateNewOperationId();
    m_Responses.emplace(operationId, std::move(operationObj));
    return operationId;
}

RequestPtr SocialRequestContainer::GetOperationById(int operationId) {
    const auto found = m_Responses.find(operationId);
    if (found == m_Responses.end()) {
        Assert::Check(false, std::to_string(operationId));
        return nullptr;
    }
    // Moved out before the erase, so the caller becomes the holder and a second lookup of the id
    // finds nothing.
    RequestPtr request = std::move(found->second);
    m_Responses.erase(found);
    return request;
}

FBRequestsChain::FBRequestsChain(bool isUseChain) {
    if (isUseChain) {
        m_Behaviour = std::make_unique<Chain>();
    } else {
        m_Behaviour = std::make_unique<NoChain>();
    }
}

void FBRequestsChain::Chain::Push(RequestPtr request, int operationId) {
    const auto same = std::ranges::find_if(m_Requests, [&](const Request& entry) {
        return entry.m_Request->GetRequestType() == request->GetRequestType();
    });
    if (same != m_Requests.end()) {
        if (!same->m_Request->IsNeedToSkipInsteadCollectInRequestsChain()) {
            m_Requests.push_back({std::move(request), false, operationId});
            return;
        }
        // The request and its id are copied because the skip callback may change the list, which
        // would leave `same` dangling.
        const RequestPtr skipped = same->m_Request;
        const int skippedId = same->m_OperationId;
        skipped->SkipRequest();
        std::erase_if(m_Requests, [&](const Request& entry) { return entry.m_OperationId == skippedId; });
    }
    // In the list before it is sent: a request that answers itself completes inside `SendRequest`.
    m_Requests.push_back({request, true, operationId});
    request->SendRequest(operationId);
}

void FBRequestsChain::Chain::RequestComplete(int operationId) {
    const auto done =
        std::ranges::find_if(m_Requests, [&](const Request& entry) { return entry.m_OperationId == operationId; });
    if (!Assert::Check(done != m_Requests.end(), "IFBRequestsChain.RequestComplete (can't find request)")) {
        return;
    }
    // Copied first, since erasing the entry may destroy the request that owns the string.
    const std::string type = done->m_Request->GetRequestType();
    m_Requests.erase(done);
    // Entries stay in push order, so this picks the oldest waiting one: with 5 running and 6 and 7
    // waiting, completing 5 sends 6.
    const auto next = std::ranges::find_if(m_Requests, [&](const Request& entry) {
        return !entry.m_IsRuninig && entry.m_Request->GetRequestType() == type;
    });
    if (next != m_Requests.end()) {
        next->m_IsRuninig = true;
        // Held by its own pointer, as an answer arriving inside `SendRequest` erases the entry.
        const RequestPtr request = next->m_Request;
        request->SendRequest(next->m_OperationId);
    }
}

}  // namespace ottra::social
