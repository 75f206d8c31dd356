#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "conf/Conf.h"
#include "datacache/LevelManager.h"
#include "game/GameMediator.h"
#include "game/ViewModelWrapper.h"
#include "profile/ProfileManager.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/DifficultyManager.h"
#include "profile/managers/GameProgressManager.h"
#include "profile/managers/GoldenCardsManager.h"
#include "profile/managers/MetaCoins.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "shop/IShopManager.h"
#include "support/EngineTest.h"
#include "support/TestConf.h"
#include "support/TestTable.h"

namespace ottra::game::test {

/// The game scene's flow with the real model and managers and the player's real services, but no views: each turn
/// runs to its end within the call that starts it. The level is the one that `_table` describes.
class FlowTest : public ottra::test::EngineTest, public profile::INoMoneyBehaviour, public Lifetime {
protected:
    /// Opens nothing, but tells the test.
    class Shop final : public managers::IShopManager, public Lifetime {
    public:
        explicit Shop(FlowTest& test) : _test(test) {}

        const std::vector<iap::Purchase>& Purchases() const override { return _purchases; }
        Ref<iap::IPurchaseWorker> Worker() override { return nullptr; }
        Ref<profile::INoMoneyBehaviour> NoMoneyBehaviour() override { return Ref<profile::INoMoneyBehaviour>(&_test); }
        void BuyMoney(Callback /*clbk*/) override { _test.BuyMoney(); }
        void OpenOfferWindow(Callback clbk) override {
            if (clbk) {
                clbk();
            }
        }

    private:
        FlowTest& _test;
        std::vector<iap::Purchase> _purchases;
    };

    /// Level 1 costs 100 to enter; undo 20, wild card 30, five cards 25; a run pays 5, 6, 7... and the talon after
    /// a win 10, 15, 20...; combos count from the second card of a run, and pearls from level 1.
    static const ottra::test::Tables TABLES;

    FlowTest();
    ~FlowTest() override;

    /// Loads the game scene, whose start sequence then deals the level.
    void StartLevel();
    /// Runs frames until the player may play. False if that never comes.
    [[nodiscard]] bool RunUntilPlayable();

    void Tap(std::string_view card);
    void Draw();
    /// The result popup that is open, if any.
    Ref<Component> ResultWindow() const;
    /// Plays the first card that fits, else draws, until the level is over.
    void PlayToTheEnd();

    /// The cards on the field in the model of the scene, named as `TestTable` names them.
    std::vector<std::string> Field() const;
    const model::ModelTriPeaks& Model() const { return _wrapper->Model(); }
    void BuyMoney() override { _heard.emplace_back("shop"); }

    /// Lasts to the end of the statement, and does not save.
    profile::IProfileTransaction Edit() { return _profiles.CreateSaveTransaction(false); }

    std::shared_ptr<conf::Conf> _conf = ottra::test::MakeConf(TABLES);
    profile::ProfileManager _profiles{_conf};
    profile::VirtualGoodsManager _goods;
    profile::CoinsManager _coins;
    profile::GameProgressManager _progress;
    profile::DifficultyManager _difficulty;
    profile::GoldenCardsManager _golden;
    profile::MetaCoinsGlobalContainer _metaCoins;
    datacache::LevelManager _levels;
    ottra::test::TestTable _table;
    Shop _shop{*this};

    Ref<ViewModelWrapper> _wrapper;
    Ref<GameMediator> _mediator;
    std::vector<std::string> _heard;  ///< Mediator's events and the shop, in order.
};

}  // namespace ottra::game::test
