#pragma once

#include <string>

namespace ottra::analytics {

/// Where the game reports what the player pays for. Each report is passed on to whoever listens.
class IAnalyticsPurchaseCatcher {
public:
    virtual ~IAnalyticsPurchaseCatcher() = default;

    virtual void SendTurnBack(int lvlNum, int actionCost) = 0;
    virtual void SendBuyCards(int lvlNum, const std::string& itemType, int itemCost, int number) = 0;
    virtual void SendBuyBooster(int lvlNum, const std::string& itemType, int itemCost, int number) = 0;
};

}  // namespace ottra::analytics
