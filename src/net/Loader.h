#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/SceneSingleton.h"
#include "net/LoaderCore.h"

namespace ottra {

/// Fetches raw bytes over HTTP without holding up a frame.
class WebRequestLoader final : public SceneSingleton<WebRequestLoader>, public LoaderCore {
public:
    using OnLoad = std::function<void(const Bytes& body)>;

    WebRequestLoader() : LoaderCore("Loader") {}

    /// A GET, or a POST of `postData`. Exactly one of the callbacks runs, perhaps inside this call, unless the loader
    /// is destroyed first. Without `onError` a failure raises `OnNetworkError`.
    RoutineHandle Load(std::string url, std::optional<Bytes> postData, Headers headers, OnLoad clbk,
                       OnError onError = nullptr, std::optional<float> requestTimeout = std::nullopt);
};

using ILoader = WebRequestLoader;

}  // namespace ottra
