#pragma once

#include <string>

#include "base/Event.h"

namespace ottra::analytics {

using dOnFortuneWheel = Event<int, const std::string&, int>;
using dOnFloweringBonus = Event<int>;
using dOnBuyMuseumItem = Event<const std::string&>;

/// Where the map and the museum report their bonuses and purchases. Each report raises its event at once.
class IAnalyticsMapCatcher {
public:
    virtual ~IAnalyticsMapCatcher() = default;

    virtual void SendFortuneWheel(int lvlNum, const std::string& itemType, int number);
    /// `number`: the coins of a visitors' harvest.
    virtual void SendMuseumBonus(int number);
    /// `item`: the exhibit's id.
    virtual void SendBuyMuseumItem(const std::string& item);

    const dOnFortuneWheel& OnFortuneWheel() const { return _onFortuneWheel; }
    const dOnFloweringBonus& OnMuseumBonus() const { return _onMuseumBonus; }
    const dOnBuyMuseumItem& OnBuyMuseumItem() const { return _onBuyMuseumItem; }

private:
    dOnFortuneWheel _onFortuneWheel;
    dOnFloweringBonus _onMuseumBonus;
    dOnBuyMuseumItem _onBuyMuseumItem;
};

}  // namespace ottra::analytics
