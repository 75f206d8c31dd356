#pragma once

#include <functional>
#include <string>
#include <utility>

#include "base/Json.h"
#include "base/Lifetime.h"
#include "net/JsonLoader.h"

namespace ottra::datacache {

/// The level editor's client of the level server. Any callback may be absent.
class LevelLoader final : public Lifetime {
public:
    /// `json` is null when `isEmpty`, and otherwise lasts as long as the call.
    using dOnLoadLevelComplete = std::function<void(bool isEmpty, const Json* json)>;
    using OnWritten = std::function<void(bool ok, const std::string& error)>;

    explicit LevelLoader(Ref<IJsonLoader> jsonLoader) : _jsonLoader(std::move(jsonLoader)) {}

    /// "Empty" means that the server answered without a level. When it does not answer at all, `onError` is called;
    /// without one, the JSON loader reports a network error.
    void Load(int levelNumber, dOnLoadLevelComplete clbk, IJsonLoader::OnError onError = nullptr) const;
    /// Always calls back.
    void Write(int levelNumber, const Json& level, OnWritten clbk) const;

private:
    void Post(std::string url, const Json& request, IJsonLoader::OnLoad onReply, IJsonLoader::OnError onError) const;

    Ref<IJsonLoader> _jsonLoader;
};

using ILevelLoader = LevelLoader;
using ILevelLoaderEditor = LevelLoader;

}  // namespace ottra::datacache
