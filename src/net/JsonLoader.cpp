/*
 * Sends a request and accepts only a JSON object as its reply. Sealing happens before the request
 * starts and opening after the reply arrives, so the shared request code handles just bytes.
 */
#include "net/JsonLoader.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "base/Log.h"

namespace ottra {

RoutineHandle WebRequestJsonLoader::Load(std::string url, std::optional<Bytes> postData, Headers headers, OnLoad clbk,
                                         OnError onError, std::shared_ptr<const IDataSecurity> dataSecurity) {
    if (dataSecurity && postData) {
        postData = dataSecurity->Encode(*postData);
    }

    auto onReply = [this, url, clbk = std::move(clbk), onError, dataSecurity](const Bytes& body) {
        // A body that cannot be opened becomes empty text, which fails to parse and so takes the
        // same error path as bad JSON.
        const Bytes text = dataSecurity ? dataSecurity->Decode(body).value_or(Bytes()) : body;
        if (const std::optional<Json> json = ParseJson(AsText(text)); json && json->is_object()) {
            MarkSuccess();
            if (clbk) {
                clbk(*json);
            }
            return;
        }

        const std::string problem = "Incorrect parse json";
        LogFailure(url, problem);
        if (!dataSecurity) {  // What travels sealed may hold keys.
            Log::Error("{}", AsText(text));
        }
        ReportFailure(onError, problem);
    };
    // `url` and `onError` were copied into `onReply` above, which leaves them free to be moved
    // here.
    return StartRoutine(Run({
        .url = std::move(url),
        .postData = std::move(postData),
        .headers = std::move(headers),
        .onReply = std::move(onReply),
        .onError = std::move(onError),
    }));
}

}  // namespace ottra
