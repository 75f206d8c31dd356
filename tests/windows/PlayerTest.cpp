#include "windows/PlayerTest.h"

#include "core/DI.h"

namespace ottra::windows::test {

PlayerTest::PlayerTest(const ottra::test::Tables& tables) : _conf(ottra::test::MakeConf(tables)), _profiles(_conf) {
    DI::Bind<conf::IConf>(_conf);
    DI::Bind<profile::IProfile>(_profiles.LocalProfile());
    DI::Bind(Ref(&_profiles));
    DI::Bind(Ref(&_goods));
    DI::Bind(Ref(&_coins));
    DI::Bind(Ref(&_progress));
    _coins.SetNoMoneyBehaviour(this);
}

PlayerTest::~PlayerTest() {
    DI::UnBindAll();
}

}  // namespace ottra::windows::test
