/*
 * Sets the success chain count each time cards are added with coins or for free. A shop purchase
 * takes precedence, then an unused first chance for that way of paying, then a random draw. The
 * profile's marks record which first chances are spent, and _failCount carries the misses from one
 * draw to the next.
 */
#include "game/AddCardsSettings.h"

#include <algorithm>

#include "base/Log.h"
#include "platform/Platform.h"

namespace ottra::game {

void AddCardsSettings::Generate(const profile::IProfileWritable& profile, bool isWithCoins) {
    const conf::IConfAddCardsDifficulty& conf = _conf->AddCardsDifficulty();
    auto& marks = profile.AddCardsDifficulty();
    if (_isSomethingBoughtInTheShop) {
        _successChainsCount = conf.PaySuccessChain();
        marks.SetGoldSuccessChainCompleted(true);
        marks.SetFreeSuccessChainCompleted(true);
        _failCount = 0;
    } else if (isWithCoins && !marks.GoldSuccessChainCompleted()) {
        _successChainsCount = conf.FirstGoldSuccessChain();
        marks.SetGoldSuccessChainCompleted(true);
        // Using the gold chance spends the free one as well, but not the reverse.
        marks.SetFreeSuccessChainCompleted(true);
        _failCount = 0;
    } else if (!isWithCoins && !marks.FreeSuccessChainCompleted()) {
        _successChainsCount = conf.FirstFreeSuccessChain();
        marks.SetFreeSuccessChainCompleted(true);
        _failCount = 0;
    } else {
        _successChainsCount = DrawChance();
    }
    _isSomethingBoughtInTheShop = false;
    Log::Info("**** chain: {} ****", _successChainsCount);
}

int AddCardsSettings::DrawChance() {
    const conf::IConfAddCardsDifficulty& conf = _conf->AddCardsDifficulty();
    // With a base of 20, an increment of 10 and three misses the threshold is 50, and only a draw
    // above it misses.
    const int threshold = std::min(100, conf.SuccessChainProbability() + conf.SuccessChainIncrement() * _failCount);
    if (platform::Current().random.Range(0, 100) > threshold) {
        ++_failCount;
        return 0;
    }
    _failCount = 0;
    return 1;
}

}  // namespace ottra::game
