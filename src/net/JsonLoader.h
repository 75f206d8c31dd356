#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Json.h"
#include "core/SceneSingleton.h"
#include "net/IDataSecurity.h"
#include "net/LoaderCore.h"

namespace ottra {

/// Fetches a JSON object over HTTP without holding up a frame.
class WebRequestJsonLoader final : public SceneSingleton<WebRequestJsonLoader>, public LoaderCore {
public:
    using OnLoad = std::function<void(const Json& object)>;

    WebRequestJsonLoader() : LoaderCore("JsonLoader") {}

    /// A GET, or a POST of `postData`. Exactly one of the callbacks runs, perhaps inside this call, unless the loader
    /// is destroyed first. A reply that is no JSON object fails with "Incorrect parse json". Without `onError` a
    /// failure raises `OnNetworkError`. With `dataSecurity` both bodies travel sealed.
    RoutineHandle Load(std::string url, std::optional<Bytes> postData, Headers headers, OnLoad clbk,
                       OnError onError = nullptr, std::shared_ptr<const IDataSecurity> dataSecurity = nullptr);
};

using IJsonLoader = WebRequestJsonLoader;

}  // namespace ottra
