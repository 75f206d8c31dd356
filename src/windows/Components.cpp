/*
 * Ties window classes and their parts to text names, with one Add call per class on a registry
 * that the caller supplies. Nothing is opened or built here: the function keeps no state and
 * returns nothing, so the filled registry is its whole effect. LevelMenuWindow and
 * LoseLevelWindow, for instance, pass the same text to OpenPopup as their layout name, so class,
 * layout and entry have to be renamed together. The classes go in as template arguments, which is
 * why their headers are included above.
 */
#include "windows/Components.h"

#include "engine/schema/ComponentRegistry.h"
#include "windows/level/FindQuestItemWindow.h"
#include "windows/level/LevelMenuWindow.h"
#include "windows/level/LoseLevelWindow.h"
#include "windows/level/WinLevelWindow.h"
#include "windows/map/MapPopups.h"
#include "windows/museum/MuseumItemBuyWindow.h"
#include "windows/offers/OfferWindows.h"
#include "windows/shopwindows/ShopWindows.h"
#include "windows/start/BoostToggle.h"
#include "windows/start/BuyBoostWindow.h"
#include "windows/start/StartLevelWindowSimple.h"
#include "windows/start/StartLevelWindowWithBoosts.h"
#include "windows/story/StorylineWindow.h"
#include "windows/system/GameRulesWindow.h"
#include "windows/system/MenuWindow.h"
#include "windows/system/NoticeWindows.h"
#include "windows/system/ProgressWindows.h"
#include "windows/system/SettingsWindow.h"
#include "windows/system/SocialWindows.h"
#include "windows/wheel/WheelParts.h"
#include "windows/wheel/WheelWindows.h"

namespace ottra::windows {

// The registry is changed in place through the reference, and no name occurs twice in the list.
// Keep it so when adding a class, and call this once per registry, because a second call would
// hand over the same names again.
void RegisterComponents(ComponentRegistry& registry) {
    // One header can bring several entries: LevelMenuWindow.h alone declares LevelMenuWindow,
    // QuitLevelWindow, ConfirmEndLevelWindow and BombBlowHintWindow. A new class in a header that
    // is already included still needs its own line here.
    registry.Add<WinLevelWindow>("WinLevelWindow");
    registry.Add<LoseLevelWindow>("LoseLevelWindow");
    registry.Add<LevelMenuWindow>("LevelMenuWindow");
    registry.Add<QuitLevelWindow>("QuitLevelWindow");
    registry.Add<ConfirmEndLevelWindow>("ConfirmEndLevelWindow");
    registry.Add<BombBlowHintWindow>("BombBlowHintWindow");
    registry.Add<FindQuestItemWindow>("FindQuestItemWindow");

    // A suffixed variant is a class of its own, so the entry for StartLevelWindowWithBoosts does
    // not stand in for _Cut, _WindMill or _WildCards.
    registry.Add<StartLevelWindowSimple>("StartLevelWindowSimple");
    registry.Add<StartLevelWindowWithBoosts>("StartLevelWindowWithBoosts");
    registry.Add<StartLevelWindowWithBoosts_Cut>("StartLevelWindowWithBoosts_Cut");
    registry.Add<StartLevelWindowWithBoosts_WindMill>("StartLevelWindowWithBoosts_WindMill");
    registry.Add<StartLevelWindowWithBoosts_WildCards>("StartLevelWindowWithBoosts_WildCards");
    registry.Add<BuyBoostWindow>("BuyBoostWindow");

    registry.Add<MenuWindow>("MenuWindow");
    registry.Add<SettingsWindow>("SettingsWindow");
    registry.Add<GameRulesWindow>("GameRulesWindow");
    registry.Add<FacebookConnectWindow>("FacebookConnectWindow");
    registry.Add<SuccessFBLoginWindow>("SuccessFBLoginWindow");
    registry.Add<SyncGameWindow>("SyncGameWindow");
    registry.Add<RestoreProgressWindow>("RestoreProgressWindow");
    registry.Add<ConfirmProgressWindow>("ConfirmProgressWindow");
    registry.Add<ThanksForUpdateWindow>("ThanksForUpdateWindow");
    registry.Add<ApologizeWindow>("ApologizeWindow");
    registry.Add<ErrorWindow>("ErrorWindow");
    registry.Add<ExitGameWindow>("ExitGameWindow");
    registry.Add<GDPRWindow>("GDPRWindow");

    registry.Add<WheelSector>("WheelSector");
    registry.Add<WheelLamp>("WheelLamp");
    registry.Add<WheelLighting>("WheelLighting");
    registry.Add<WheelWindow>("WheelWindow");
    registry.Add<PurchaseWheelWindow>("PurchaseWheelWindow");

    // The list does not put parts first throughout: ShopWindowItemGold precedes ShopWindow, yet
    // StorylineWindow precedes StorylineWindowItem. No line uses the result of another.
    registry.Add<ShopWindowItemGold>("ShopWindowItemGold");
    registry.Add<ShopWindowItemPack>("ShopWindowItemPack");
    registry.Add<ShopWindowItemFreeCoins>("ShopWindowItemFreeCoins");
    registry.Add<ShopWindowOffer>("ShopWindowOffer");
    registry.Add<ShopWindowItemAnimation>("ShopWindowItemAnimation");
    registry.Add<ShopWindow>("ShopWindow");
    registry.Add<GetResourcesWindowItemGold>("GetResourcesWindowItemGold");
    registry.Add<GetResourcesWindowItemPack>("GetResourcesWindowItemPack");
    registry.Add<GetResourcesWindow>("GetResourcesWindow");
    registry.Add<RewardedVideoWindow>("RewardedVideoWindow");

    registry.Add<OfferWindow>("OfferWindow");
    registry.Add<SpecialOfferWindow>("SpecialOfferWindow");
    registry.Add<SubscribeWindowItem>("SubscribeWindowItem");
    registry.Add<SubscribeWindowCarousel>("SubscribeWindowCarousel");
    registry.Add<SubscribeWindow>("SubscribeWindow");
    // The compiler does not compare the text with the class, so a slip of one letter in the string
    // would still build. Here both sides share the spelling "Successfull".
    registry.Add<SubscribeSuccessfullWindow>("SubscribeSuccessfullWindow");

    registry.Add<StorylineWindow>("StorylineWindow");
    registry.Add<StorylineWindowItem>("StorylineWindowItem");
    registry.Add<StorylineWindowInfoPanel>("StorylineWindowInfoPanel");
    registry.Add<MuseumItemBuyWindow>("MuseumItemBuyWindow");
    // The part after the underscore begins in lower case, in the class and in the text alike. Copy
    // it exactly, since strings that differ only in case are different strings.
    registry.Add<MuseumItemBuyWindow_item>("MuseumItemBuyWindow_item");
    registry.Add<MuseumItemBuyWindow_lockedItem>("MuseumItemBuyWindow_lockedItem");
    registry.Add<MuseumItemBuyWindow_nextRoomHintItem>("MuseumItemBuyWindow_nextRoomHintItem");
    registry.Add<MuseumItemBuyWindow_navigator>("MuseumItemBuyWindow_navigator");
    registry.Add<MuseumItemBuyWindow_navigatorRoom>("MuseumItemBuyWindow_navigatorRoom");
    registry.Add<MuseumItemBuyWindow_pearlsPanel>("MuseumItemBuyWindow_pearlsPanel");
    registry.Add<MuseumItemBuyWindow_scale>("MuseumItemBuyWindow_scale");
    registry.Add<MuseumItemBuyWindow_visibility>("MuseumItemBuyWindow_visibility");
    registry.Add<MuseumItemBuyWindow_empty>("MuseumItemBuyWindow_empty");
    registry.Add<MuseumNeedPearlsWindow>("MuseumNeedPearlsWindow");

    registry.Add<GetMapPrizeWindow>("GetMapPrizeWindow");
    registry.Add<GetMuseumPrizeWindow>("GetMuseumPrizeWindow");
    registry.Add<NewRoomWindow>("NewRoomWindow");
    registry.Add<NewHarvestWindow>("NewHarvestWindow");
    registry.Add<NoWayWindow>("NoWayWindow");
    registry.Add<ChapterCompleteWindow>("ChapterCompleteWindow");
    registry.Add<NewEpisodeWindow>("NewEpisodeWindow");
    registry.Add<NewItemWindow>("NewItemWindow");
    registry.Add<HarvestWindow>("HarvestWindow");
}

}  // namespace ottra::windows
