#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "base/Json.h"
#include "base/Lifetime.h"
#include "conf/Conf.h"
#include "datacache/DataCacheManager.h"
#include "net/JsonLoader.h"

namespace ottra::conf {

/// Fetches the configuration document and builds the typed configuration from it.
class IConfigManager : public Lifetime {
public:
    /// Calls back once `Conf` is built. For an unusable document it never does, and the game goes to the error scene.
    virtual void Init(std::function<void()> clbk) = 0;

    /// Null until then.
    const std::shared_ptr<IConf>& Conf() const { return _conf; }

protected:
    void Build(const Json& document, const std::function<void()>& clbk);

private:
    std::shared_ptr<IConf> _conf;
};

/// From the data archive, which must be open. Calls back before `Init` returns.
class ConfigManagerInternal final : public IConfigManager {
public:
    explicit ConfigManagerInternal(Ref<datacache::IDataCacheManager> dataCache) : _dataCache(std::move(dataCache)) {}

    void Init(std::function<void()> clbk) override;

private:
    Ref<datacache::IDataCacheManager> _dataCache;
};

/// From the level server, for trying out values without packing them. A failed request is the loader's network error.
class ConfigManagerExternal final : public IConfigManager {
public:
    explicit ConfigManagerExternal(Ref<IJsonLoader> loader) : _loader(std::move(loader)) {}

    void Init(std::function<void()> clbk) override;

private:
    Ref<IJsonLoader> _loader;
};

}  // namespace ottra::conf
