/*
 * Implements the reporting half of the catcher interfaces: each Send method passes its arguments
 * on unchanged to one event, which the interface owns privately. The bodies sit in the interfaces,
 * so the final classes in Catchers.h have nothing to add but their SceneSingleton base. Game code
 * calls Send, and the analytics workers, subscribed through the matching On accessor, turn the
 * values into events for the broadcasts. Nothing is stored here, so a worker has to be subscribed
 * before a report is made in order to receive it.
 */
#include "analytics/Catchers.h"

namespace ottra::analytics {

// All four values are ints, so the compiler cannot notice a swap. SendActionStart(12, 5, 3, 0)
// must reach listeners as level 12, cost 5, start counter 3 and karma 0, in the order that
// dOnActionStart lists them.
void IAnalyticsGameCatcher::SendActionStart(int lvlNum, int actionCost, int lvlStartCounter, int karma) {
    _onActionStart.Raise(lvlNum, actionCost, lvlStartCounter, karma);
}

void IAnalyticsGameCatcher::SendActionEnd(int lvlNum, eLevelResult result, int score, int stars, int time,
                                          float percentComplete, int lvlStartCounter, int karma,
                                          const sAnalyticsGameResult& analyticsGameResult) {
    // Score, stars and time are neighbouring ints, as are the start counter and karma; keep this
    // order in step with dOnActionEnd and its listeners, since a mix-up still compiles. The result
    // object goes by reference, so a listener that needs it later has to copy it.
    _onActionEnd.Raise(lvlNum, result, score, stars, time, percentComplete, lvlStartCounter, karma,
                       analyticsGameResult);
}

void IAnalyticsGameCatcher::SendUseBooster(int lvlNum, const std::string& itemType) {
    _onUseBooster.Raise(lvlNum, itemType);
}

void IAnalyticsGameCatcher::SendStreakBonus(int lvlNum, const std::string& itemType, int number) {
    _onStreakBonus.Raise(lvlNum, itemType, number);
}

void IAnalyticsGameCatcher::SendEndCombo(int lvlNum, int comboNum) {
    _onEndCombo.Raise(lvlNum, comboNum);
}

// Same signature as SendBuyCards but a separate event: the choice of method is what tells
// listeners boosters from cards.
void IAnalyticsPurchaseCatcher::SendBuyBooster(int lvlNum, const std::string& itemType, int itemCost, int number) {
    _onBuyBooster.Raise(lvlNum, itemType, itemCost, number);
}

void IAnalyticsPurchaseCatcher::SendBuyCards(int lvlNum, const std::string& itemType, int itemCost, int number) {
    _onBuyCards.Raise(lvlNum, itemType, itemCost, number);
}

void IAnalyticsPurchaseCatcher::SendTurnBack(int lvlNum, int actionCost) {
    _onTurnBack.Raise(lvlNum, actionCost);
}

// The purchase is handed on by reference and not copied here; a listener that finishes its work
// later needs its own copy.
void IAnalyticsPurchaseCatcher::SendShopPurchase(const ShopPurchase& purchase) {
    _onShopPurchase.Raise(purchase);
}

void IAnalyticsPurchaseCatcher::SendBuyJoker(int lvlNum, int itemCost) {
    _onBuyJoker.Raise(lvlNum, itemCost);
}

void IAnalyticsMapCatcher::SendFortuneWheel(int lvlNum, const std::string& itemType, int number) {
    _onFortuneWheel.Raise(lvlNum, itemType, number);
}

void IAnalyticsMapCatcher::SendMuseumBonus(int number) {
    _onMuseumBonus.Raise(number);
}

void IAnalyticsMapCatcher::SendBuyMuseumItem(const std::string& item) {
    _onBuyMuseumItem.Raise(item);
}

void IAnalyticsAdCatcher::SendInterstitial() {
    _onInterstitial.Raise();
}

void IAnalyticsAdCatcher::SendRewardVideo() {
    _onRewardVideo.Raise();
}

void IAnalyticsAdCatcher::SendInterstitialPlayStarted(const std::string& placement) {
    _onInterstitialPlayStarted.Raise(placement);
}

// The result text is not checked against the values the interface names; whatever the caller
// passes reaches the listeners.
void IAnalyticsAdCatcher::SendInterstitialPlayComplete(const std::string& placement, const std::string& result) {
    _onInterstitialPlayComplete.Raise(placement, result);
}

void IAnalyticsAdCatcher::SendRewardedVideoPlayStarted(const std::string& placement) {
    _onRewardedVideoPlayStarted.Raise(placement);
}

void IAnalyticsAdCatcher::SendRewardedVideoPlayComplete(const std::string& placement, const std::string& result) {
    _onRewardedVideoPlayComplete.Raise(placement, result);
}

void IAnalyticsTutorialCatcher::SendTutorialStepStart(int step) {
    _onTutorialStepStart.Raise(step);
}

void IAnalyticsTutorialCatcher::SendTutorialStepComplete(int step) {
    _onTutorialStepComplete.Raise(step);
}

void IAnalyticsTutorialCatcher::SendTutorialComplete() {
    _onTutorialFinish.Raise();
}

void IAnalyticsGameOldCatcher::SendGame(const sOldGame& game) {
    _onGame.Raise(game);
}

void IAnalyticsPurchaseOldCatcher::SendPurchase(Decimal revenue, const sOldPurchase& purchase) {
    _onPurchase.Raise(revenue, purchase);
}

// Here the purchase comes first and the reason second, while SendPurchase puts the amount before
// the purchase.
void IAnalyticsPurchaseOldCatcher::SendPurchaseFailed(const sOldPurchase& purchase, ePurchaseFailedReason reason) {
    _onPurchaseFailed.Raise(purchase, reason);
}

void IAnalyticsPurchaseOldCatcher::SendOnPurchaseStart() {
    _onPurchaseStart.Raise();
}

void IAnalyticsSettingsCatcher::SendGameModeChange(eGameModeProperty gameModeProperty, bool isEnable) {
    _onGameModeChange.Raise(gameModeProperty, isEnable);
}

void IAnalyticsSettingsCatcher::SendPersonalizationChange(ePersonalizationProperty personalizationProperty,
                                                          const std::string& item) {
    _onPersonalizationChange.Raise(personalizationProperty, item);
}

void IAnalyticsSettingsCatcher::SendStatsView() {
    _onStatsView.Raise();
}

}  // namespace ottra::analytics
