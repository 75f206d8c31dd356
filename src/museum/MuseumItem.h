/*
 * Declares the view of an exhibit that the manager's queries hand out. Fixed data come from a
 * copied configuration row, while purchases and level progress are asked of the injected managers
 * at each call.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "conf/areas/Museum.h"
#include "core/DI.h"
#include "museum/MuseumManager.h"
#include "profile/managers/IGameProgressManager.h"

namespace ottra::museum {

/// One exhibit as of the moment of asking. Using it once its configuration is gone, after a restart, throws.
class MuseumManager::MuseumItem final : public IMuseumItem {
public:
    MuseumItem(Ref<const conf::IConf> conf, const conf::IConfMuseumItem& item) : _conf(std::move(conf)), _item(item) {}

    std::string Id() const override { return Row().Id(); }
    const EffectList& Effects() const override;
    std::shared_ptr<IMuseumItem> Dependency() const override;
    bool IsBought() const override;
    bool IsCanShow() const override { return !IsBought(); }
    // An exact match, not a threshold: an exhibit of level 20 answers false for 21.
    bool IsShowAtLevel(int levelId) const override { return levelId == Row().Level(); }
    int ShowAtLevel() const override { return Row().Level(); }
    bool IsCanBuy() const override;
    bool IsCanBuyWithoutDependency() const override;
    int Room() const override { return Row().Room(); }
    int Cost() const override { return Row().Cost(); }

private:
    // Read the exhibit's data through this and not through `_item`, or the check that the
    // configuration still exists is skipped.
    const conf::IConfMuseumItem& Row() const;

    Ref<const conf::IConf> _conf;
    conf::IConfMuseumItem _item;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<IMuseumManager> _museumManager;
    // Mutable because the const `Effects` fills it. Unset means not built yet, which is different
    // from a built list without effects.
    mutable std::optional<EffectList> _effects;
};

}  // namespace ottra::museum
