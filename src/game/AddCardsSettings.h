#pragma once

#include "conf/Conf.h"
#include "core/DI.h"
#include "engine/scene/Component.h"
#include "game/IAddCards.h"
#include "model/special/AddCardSettings.h"

namespace ottra::game {

/// Decides how many of the cards that the player adds to the talon are dealt to open a chain: a configured number
/// the first time and after a store purchase, otherwise one at most, with a chance that grows after each miss.
class AddCardsSettings final : public Component, public IAddCards, public model::IAddCardSettings {
public:
    void UseCoinsAndBuyCards(const profile::IProfileWritable& profile) override { Generate(profile, true); }
    void UseFreeAndBuyCards(const profile::IProfileWritable& profile) override { Generate(profile, false); }
    void BuySomethingInTheShop() override { _isSomethingBoughtInTheShop = true; }

    int SuccessChainsCount() const override { return _successChainsCount; }

private:
    void Generate(const profile::IProfileWritable& profile, bool isWithCoins);
    /// The draw once the first chances are spent.
    int DrawChance();

    DIVar<conf::IConf> _conf;
    bool _isSomethingBoughtInTheShop = false;
    int _failCount = 0;
    int _successChainsCount = 0;
};

}  // namespace ottra::game
