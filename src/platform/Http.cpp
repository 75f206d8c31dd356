/*
 * Runs HTTP requests through one curl multi handle, which moves on only inside Poll, on the
 * caller's thread. Send either answers at once with a call that has already failed, or hands the
 * request to a Transfer that keeps a weak pointer to the call. Poll first drops the transfers
 * whose call nobody holds, then lets curl work, and moves each finished reply into its call. A
 * caller therefore has to keep the pointer and go on polling until isDone.
 */
#include "platform/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <list>

#include "base/Text.h"

namespace ottra::platform {
namespace {

constexpr const char* ALLOWED_SCHEMES = "http,https";
constexpr long MAX_REDIRECTS = 5;
constexpr int FIRST_ERROR_STATUS = 400;

bool StartsWithAnyCase(std::string_view text, std::string_view start) {
    return EqualsIgnoringCase(text.substr(0, start.size()), start);
}

/// Why the request is not worth sending; empty when it is.
std::string_view Objection(const HttpRequest& request) {
    if (request.url.empty()) {
        return "No address is set";
    }
    if (!StartsWithAnyCase(request.url, "http://") && !StartsWithAnyCase(request.url, "https://")) {
        return "Only http and https addresses are allowed";
    }
    // curl sends header lines as given, so a line break inside one would start another header.
    const bool breaksLine = std::ranges::any_of(request.headers, [](const auto& header) {
        return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
    });
    return breaksLine ? "A header holds a line break" : "";
}

/// One request in curl's hands. It must not move, since curl points at its members.
class Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, std::weak_ptr<HttpCall> call)
        : _multi(multi), _request(std::move(request)), _call(std::move(call)) {
        SetTarget();
        SetBody();
        SetHeaders();
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(_multi, _easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The order matters: the handle leaves the multi handle before it is freed, and the header
        // list, which curl does not copy, outlives the handle.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    CURL* Handle() const { return _easy; }
    bool IsAbandoned() const { return _call.expired(); }

    // Turns curl's result into the reply and publishes it. A 404 gets an error text but leaves
    // isNetworkError false; a transfer that broke off keeps whatever status, headers and body had
    // come.
    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _reply.status = static_cast<int>(status);
        // The -1 selects the last response, so after a redirect the headers of the earlier answers
        // are left out.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy, CURLH_HEADER, -1, header));) {
            // curl leaves the line's end on a value that is otherwise empty.
            const std::string_view value = header->value;
            _reply.headers.emplace_back(header->name, value.substr(0, value.find_first_of("\r\n")));
        }
        if (result != CURLE_OK) {
            _reply.isNetworkError = true;
            _reply.error = curl_easy_strerror(result);
        } else if (status >= FIRST_ERROR_STATUS) {
            _reply.error = fmt::format("HTTP status {}", status);
        }
        if (const auto call = _call.lock()) {
            *call = {.isDone = true, .reply = std::move(_reply)};
        }
    }

private:
    void SetTarget() {
        curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, ALLOWED_SCHEMES);
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, ALLOWED_SCHEMES);
        // Only a plain download follows a redirect: headers and bodies carry tokens meant for one server.
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION,
                         long{_request.method == eHttpMethod::GET && _request.headers.empty()});
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(_easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // To curl, 0 means no limit, so a timeout of 0.0004 s, which rounds to 0 ms, is raised to
        // 1 ms.
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(_request.timeout * 1000)));
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a request would wait for its name look-up, and stall the frame.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
    }

    void SetBody() {
        if (_request.method == eHttpMethod::GET) {
            return;
        }
        // curl does not copy the body, so _request has to live as long as the transfer. A null
        // pointer would make curl ask a read callback for the data, hence the empty string.
        const char* body = _request.body.empty() ? "" : reinterpret_cast<const char*>(_request.body.data());
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, body);
        // The explicit size lets a body contain zero bytes.
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
        // POSTFIELDS has already made this a POST; only the verb is replaced.
        if (_request.method == eHttpMethod::PUT) {
            curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, "PUT");
        }
    }

    void SetHeaders() {
        bool hasContentType = false;
        for (const auto& [name, value] : _request.headers) {
            hasContentType |= EqualsIgnoringCase(name, "Content-Type");
            // To curl, "name:" removes a header and "name;" sends it empty.
            AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);
        }
        // Without a type of its own, curl would label the body as a web form.
        if (!hasContentType && _request.method != eHttpMethod::GET) {
            AddHeaderLine("Content-Type: application/octet-stream");
        }
        // Removes the header with which curl may wait for the server's go-ahead before sending a
        // larger body.
        AddHeaderLine("Expect:");
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
    }

    void AddHeaderLine(const std::string& line) { _headers = curl_slist_append(_headers, line.c_str()); }

    // curl calls this with each piece of the body, from within curl_multi_perform. A body of
    // exactly 64 MiB passes; one byte more aborts the transfer, which Finish then reports as a
    // network error.
    static std::size_t Receive(char* data, std::size_t /*one*/, std::size_t count, void* self) {
        Bytes& body = static_cast<Transfer*>(self)->_reply.body;
        if (body.size() + count > Http::MAX_REPLY_BYTES) {
            return CURL_WRITEFUNC_ERROR;
        }
        body.insert(body.end(), data, data + count);
        return count;
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    HttpRequest _request;
    HttpReply _reply;
    std::weak_ptr<HttpCall> _call;
};

}  // namespace

class Http::Transfers {
public:
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;
    ~Transfers() {
        // Transfers take themselves off the multi handle, so they have to go before it is cleaned
        // up.
        _running.clear();
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    void Start(HttpRequest request, std::weak_ptr<HttpCall> call) {
        _running.emplace_back(_multi, std::move(request), std::move(call));
    }

    // An empty list is not busy, since all_of is true for it.
    bool IsBusy() const { return !std::ranges::all_of(_running, &Transfer::IsAbandoned); }

    void Poll(double seconds) {
        _running.remove_if([](const Transfer& transfer) { return transfer.IsAbandoned(); });
        if (_running.empty()) {
            return;
        }
        if (seconds > 0) {
            // Rounded up, since 0.0004 s would otherwise become 0 ms and not wait at all. Traffic
            // ends the wait early.
            curl_multi_poll(_multi, nullptr, 0, static_cast<int>(std::ceil(seconds * 1000)), nullptr);
        }
        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* finished = curl_multi_info_read(_multi, &count)) {
            const auto transfer = std::ranges::find(_running, finished->easy_handle, &Transfer::Handle);
            // The message does not survive the removal of its handle from curl, so the result is
            // read before the erase.
            transfer->Finish(finished->data.result);
            _running.erase(transfer);
        }
    }

private:
    CURLM* _multi;
    // A list never moves its elements, as the pointers given to curl require.
    std::list<Transfer> _running;
};

// Of several headers with the same name, the first is returned.
std::optional<std::string> HttpReply::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoringCase(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

// Defined here, where Transfers is complete, because unique_ptr must be able to delete it.
Http::Http() = default;
Http::~Http() = default;

std::shared_ptr<const HttpCall> Http::Send(HttpRequest request) {
    auto call = std::make_shared<HttpCall>();
    if (const std::string_view objection = Objection(request); !objection.empty()) {
        call->isDone = true;
        call->reply.error = objection;
        call->reply.isNetworkError = true;
        return call;
    }
    if (!_transfers) {
        _transfers = std::make_unique<Transfers>();
    }
    _transfers->Start(std::move(request), call);
    return call;
}

void Http::Poll(double seconds) {
    if (_transfers) {
        _transfers->Poll(seconds);
    }
}

bool Http::IsBusy() const {
    return _transfers && _transfers->IsBusy();
}

}  // namespace ottra::platform
