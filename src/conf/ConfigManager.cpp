/*
 * Turns a configuration document, read from the data archive or fetched by the loader, into the
 * typed configuration. Both Init methods lead to Build, which sets `_conf` before it runs the
 * callback, so the callback can already read it. A document that cannot be used goes to Fail,
 * which logs the reason and raises an error, and the callback is not run.
 */
#include "conf/ConfigManager.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "core/CheatsDefine.h"
#include "core/Error.h"

namespace ottra::conf {

namespace {

void Fail(std::string_view reason) {
    Log::Error("The configuration cannot be used: {}", reason);
    ErrorManager::Error(ErrorLoadInternalConfig{});
}

}  // namespace

void IConfigManager::Build(const Json& document, const std::function<void()>& clbk) {
    try {
        // The assignment happens only after the constructor has succeeded, so an exception leaves
        // `_conf` as it was.
        _conf = std::make_shared<IConf>(document);
    } catch (const std::exception& error) {
        // Whatever stops the tables or areas from being built leaves the game without a configuration.
        Fail(error.what());
        return;
    }
    if (clbk) {
        clbk();
    }
}

void ConfigManagerInternal::Init(std::function<void()> clbk) {
    const auto file = _dataCache->GetCachedFileData(datacache::CONF_FILE_NAME);
    const auto document = file ? ParseJson(AsText(*file)) : std::nullopt;
    if (!document) {
        Fail(file ? "it is not JSON" : "the archive lacks it");
        return;
    }
    Build(*document, clbk);
}

void ConfigManagerExternal::Init(std::function<void()> clbk) {
    _loader->Load(CheatsDefine::EXTERNAL_CONFIG_PATH(), std::nullopt, {},
                  Guard([this, clbk = std::move(clbk)](const Json& document) { Build(document, clbk); }));
}

}  // namespace ottra::conf
