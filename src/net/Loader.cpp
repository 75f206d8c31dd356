/*
 * Fetches a body as raw bytes and hands it to the caller unchecked. Failures are left to the
 * shared request code, which receives `onError`.
 */
#include "net/Loader.h"

#include <utility>

namespace ottra {

RoutineHandle WebRequestLoader::Load(std::string url, std::optional<Bytes> postData, Headers headers, OnLoad clbk,
                                     OnError onError, std::optional<float> requestTimeout) {
    auto onReply = [this, clbk = std::move(clbk)](const Bytes& body) {
        MarkSuccess();
        if (clbk) {
            clbk(body);
        }
    };
    // Without a timeout from the caller, the common `WEB_REQUEST_TIMEOUT_S` applies.
    return StartRoutine(Run({
        .url = std::move(url),
        .postData = std::move(postData),
        .headers = std::move(headers),
        .timeout = requestTimeout.value_or(WEB_REQUEST_TIMEOUT_S),
        .onReply = std::move(onReply),
        .onError = std::move(onError),
    }));
}

}  // namespace ottra
