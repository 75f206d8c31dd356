#pragma once

#include <string>

#include "analytics/AnalyticsGameResult.h"
#include "base/Event.h"

namespace ottra::analytics {

using dOnActionStart = Event<int, int, int, int>;
using dOnActionEnd = Event<int, eLevelResult, int, int, int, float, int, int, const sAnalyticsGameResult&>;
using dOnUseBooster = Event<int, const std::string&>;
using dOnStreakBonus = Event<int, const std::string&, int>;
using dOnEndCombo = Event<int, int>;

/// Where the game reports the levels it plays. Each report raises its event at once with the same values, and
/// reaches nobody when nobody listens.
class IAnalyticsGameCatcher {
public:
    virtual ~IAnalyticsGameCatcher() = default;

    virtual void SendActionStart(int lvlNum, int actionCost, int lvlStartCounter, int karma);
    /// `time` in whole seconds; `percentComplete` the share of the field cleared, 0 to 1.
    virtual void SendActionEnd(int lvlNum, eLevelResult result, int score, int stars, int time, float percentComplete,
                               int lvlStartCounter, int karma, const sAnalyticsGameResult& analyticsGameResult);
    virtual void SendUseBooster(int lvlNum, const std::string& itemType);
    virtual void SendStreakBonus(int lvlNum, const std::string& itemType, int number);
    virtual void SendEndCombo(int lvlNum, int comboNum);

    const dOnActionStart& OnActionStart() const { return _onActionStart; }
    const dOnActionEnd& OnActionEnd() const { return _onActionEnd; }
    const dOnUseBooster& OnUseBooster() const { return _onUseBooster; }
    const dOnStreakBonus& OnStreakBonus() const { return _onStreakBonus; }
    const dOnEndCombo& OnEndCombo() const { return _onEndCombo; }

private:
    dOnActionStart _onActionStart;
    dOnActionEnd _onActionEnd;
    dOnUseBooster _onUseBooster;
    dOnStreakBonus _onStreakBonus;
    dOnEndCombo _onEndCombo;
};

}  // namespace ottra::analytics
