#pragma once

#include <memory>

#include "conf/Conf.h"
#include "profile/ProfileManager.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/GameProgressManager.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "support/TestConf.h"
#include "windows/PopupTest.h"

namespace ottra {
class Canvas;
}  // namespace ottra

namespace ottra::windows::test {

/// Popups with a player behind them: the configuration with some tables replaced, a fresh profile, and the managers
/// of goods, coins and progress. Running short of coins is written down as the answer "shop".
class PlayerTest : public PopupTest, public profile::INoMoneyBehaviour {
protected:
    explicit PlayerTest(const ottra::test::Tables& tables = {});
    ~PlayerTest() override;

    void BuyMoney() override { _answers.emplace_back("shop"); }
    /// A transaction that is not saved, for the length of the statement.
    profile::IProfileTransaction Edit() { return _profiles.CreateSaveTransaction(false); }

    /// The canvases of the map's coin and pearl counters, built and started.
    struct MapCounters {
        Ref<Canvas> coins;
        Ref<Canvas> pearls;
    };
    MapCounters BuildMapCounters();

    std::shared_ptr<conf::Conf> _conf;
    profile::ProfileManager _profiles;
    profile::VirtualGoodsManager _goods;
    profile::CoinsManager _coins;
    profile::GameProgressManager _progress;
};

}  // namespace ottra::windows::test
