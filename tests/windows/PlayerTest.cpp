/*
 * Sets up the player behind the popup tests by building the configuration and profile, binding
 * them with the managers for lookup, and clearing the bindings at the end.
 */
#include "windows/PlayerTest.h"

#include "core/DI.h"
#include "engine/layout/Canvas.h"

namespace ottra::windows::test {

PlayerTest::PlayerTest(const ottra::test::Tables& tables) : _conf(ottra::test::MakeConf(tables)), _profiles(_conf) {
    DI::Bind<conf::IConf>(_conf);
    DI::Bind<profile::IProfile>(_profiles.LocalProfile());
    DI::Bind(Ref(&_profiles));
    DI::Bind(Ref(&_goods));
    DI::Bind(Ref(&_coins));
    DI::Bind<profile::IGameProgressManager>(Ref(&_progress));
    // From here on a shortage of coins calls `BuyMoney` on the fixture.
    _coins.SetNoMoneyBehaviour(this);
}

PlayerTest::MapCounters PlayerTest::BuildMapCounters() {
    MapCounters counters{
        Build(
            R"(<object name="Coins" from="kit/Counter"><Canvas/><CoinsPanel counter="@Amount:AnimatedCounter"/></object>)")
            .GetComponent<Canvas>(),
        Build(R"(<object name="Pearls" from="kit/Counter"><Canvas/><MainPearlPanel counters="@Amount"/></object>)")
            .GetComponent<Canvas>()};
    RunFrames(2);
    return counters;
}

PlayerTest::~PlayerTest() {
    // This runs before the members are destroyed, and also drops what derived fixtures have bound.
    DI::UnBindAll();
}

}  // namespace ottra::windows::test
