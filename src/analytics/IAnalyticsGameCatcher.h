#pragma once

#include <string>

#include "analytics/AnalyticsGameResult.h"

namespace ottra::analytics {

/// Where the game reports the levels it plays. Each report is passed on to whoever listens, and to nobody else.
class IAnalyticsGameCatcher {
public:
    virtual ~IAnalyticsGameCatcher() = default;

    virtual void SendActionStart(int lvlNum, int actionCost, int lvlStartCounter, int karma) = 0;
    /// `time` in whole seconds; `percentComplete` the share of the field cleared, 0 to 1.
    virtual void SendActionEnd(int lvlNum, eLevelResult result, int score, int stars, int time, float percentComplete,
                               int lvlStartCounter, int karma, const sAnalyticsGameResult& analyticsGameResult) = 0;
    virtual void SendUseBooster(int lvlNum, const std::string& itemType) = 0;
    virtual void SendEndCombo(int lvlNum, int comboNum) = 0;
};

}  // namespace ottra::analytics
