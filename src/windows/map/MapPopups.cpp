/*
 * Drives the map's popups: building and museum prizes, new rooms, chapters and items, coin
 * harvests, and offers to pay for what is missing. In each, a static Create opens the popup with
 * its Init, which stores the callback and fills in whatever varies, and button handlers then close
 * the popup and answer through that callback. The handlers report a choice and do no paying or
 * granting themselves. NoWayWindow strays from the straight path: it can replace itself with a
 * second state, or stay open while the coin shop is opened, and a flag keeps it from answering
 * twice.
 */
#include "windows/map/MapPopups.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "core/DI.h"
#include "engine/draw/Image.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/resources/Resources.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "game/view/cards/ISkinManager.h"
#include "museum/scene/MuseumItemHelper.h"
#include "profile/IHarvestingManager.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "shop/IPurchaseManager.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "ui/sound/SoundCutter.h"
#include "ui/strings/NumberFormat.h"
#include "ui/strings/StringManager.h"
#include "ui/widgets/AnimatedCounter.h"
#include "windows/Popup.h"
#include "windows/ShopAccess.h"

namespace ottra::windows {
namespace {

// Seconds a subscriber sees the plain amount before the panel lands and the amount doubles.
constexpr float VIP_DELAY = 1;
// Shared by the panel's shrink and its fade, so both finish together.
constexpr float VIP_TIME = 0.25f;
// The panel lands from three times its size down to 1.
constexpr float VIP_START_SCALE = 3;

// Shows one reward row, or hides it when its sum is zero. Group and label are checked separately,
// so a layout may have either without the other; the text is set even in a hidden row.
void ShowCount(const Ref<SceneObject>& group, const Ref<Label>& label, int sum, const std::string& text) {
    if (group) {
        group->SetActive(sum > 0);
    }
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

// GetMapPrizeWindow

void GetMapPrizeWindow::Describe(Schema<GetMapPrizeWindow>& schema) {
    // These are bound with Field and not Required, which fits ShowCount: it skips a group or label
    // that is null.
    schema.Field("wildCards", &GetMapPrizeWindow::_wildCards);
    schema.Field("wildCardsText", &GetMapPrizeWindow::_wildCardsText);
    schema.Field("undo", &GetMapPrizeWindow::_undo);
    schema.Field("undoText", &GetMapPrizeWindow::_undoText);
    schema.Field("freeRounds", &GetMapPrizeWindow::_freeRounds);
    schema.Field("freeRoundsText", &GetMapPrizeWindow::_freeRoundsText);
    schema.Field("coins", &GetMapPrizeWindow::_coins);
    schema.Field("coinsText", &GetMapPrizeWindow::_coinsText);
    schema.Handler("OnOkClick", &GetMapPrizeWindow::OnOkClick);
}

// Wraps the single building in a list of one. The list holds its address and not a copy, so the
// building must stay alive until Init has summed it.
void GetMapPrizeWindow::Create(const conf::ConfBuilding& building, std::function<void()> clbk) {
    Create(std::vector<const conf::ConfBuilding*>{&building}, std::move(clbk));
}

void GetMapPrizeWindow::Create(std::vector<const conf::ConfBuilding*> buildings, std::function<void()> clbk) {
    SoundCutter::PlaySound("VisitorsBonusWindow", false, true);
    OpenPopup<GetMapPrizeWindow>("GetMapPrizeWindow", &GetMapPrizeWindow::Init, std::move(buildings), std::move(clbk));
}

// Needs no open popup, so the sums can be had without one. Two buildings that give 2 and 3 undos
// yield undo = 5 and leave the other sums at 0. The pointers must not be null, and a reward kind
// without a case adds nothing.
GetMapPrizeWindow::sSums GetMapPrizeWindow::Sum(const std::vector<const conf::ConfBuilding*>& buildings) {
    sSums sums;
    for (const conf::ConfBuilding* building : buildings) {
        switch (building->RewardType()) {
            case conf::eBuildingReward::Free_Wild_Cards: sums.wildCards += building->RewardCount(); break;
            case conf::eBuildingReward::Free_Undo: sums.undo += building->RewardCount(); break;
            case conf::eBuildingReward::Free_Rounds: sums.freeRounds += building->RewardCount(); break;
            case conf::eBuildingReward::Coins: sums.coins += building->RewardCount(); break;
        }
    }
    return sums;
}

void GetMapPrizeWindow::Init(std::vector<const conf::ConfBuilding*> buildings, std::function<void()> clbk) {
    _clbk = std::move(clbk);
    // Only the sums are used from here on; the window keeps no pointer to the buildings.
    const sSums sums = Sum(buildings);
    ShowCount(_wildCards, _wildCardsText, sums.wildCards, "x" + std::to_string(sums.wildCards));
    ShowCount(_undo, _undoText, sums.undo, "x" + std::to_string(sums.undo));
    ShowCount(_freeRounds, _freeRoundsText, sums.freeRounds, "x" + std::to_string(sums.freeRounds));
    // Coins go through BigNumberFormatter, while the three item counts are printed as plain
    // digits.
    ShowCount(_coins, _coinsText, sums.coins, "x" + BigNumberFormatter::Format(sums.coins));
}

void GetMapPrizeWindow::OnOkClick() {
    CloseAndAnswer(*this, _clbk);
}

// GetMuseumPrizeWindow

void GetMuseumPrizeWindow::Describe(Schema<GetMuseumPrizeWindow>& schema) {
    schema.Required("text", &GetMuseumPrizeWindow::_text);
    schema.Field("icon", &GetMuseumPrizeWindow::_icon);
    schema.Handler("OnOkClick", &GetMuseumPrizeWindow::OnOkClick);
}

void GetMuseumPrizeWindow::Create(std::shared_ptr<museum::IMuseumItem> item, std::function<void()> clbk) {
    OpenPopup<GetMuseumPrizeWindow>("GetMuseumPrizeWindow", &GetMuseumPrizeWindow::Init, std::move(item),
                                    std::move(clbk));
}

// The first museum item has a complete text of its own. For the others a common opening is
// followed by the description of the last effect in the list, or by nothing when the item has no
// effects.
std::string GetMuseumPrizeWindow::Text(const museum::IMuseumItem& item) {
    if (item.Id() == "Museum_01") {
        return GetString("WND_GMPW_ITEM_HOURLY_BONUS");
    }
    std::string description;
    if (!item.Effects().empty()) {
        description = item.Effects().back()->Description();
    }
    // Rewrites two percentages inside the description: "170%" reads "200%" and "100%" reads
    // "140%". The second pass cannot alter the first one's result, as "200%" does not contain
    // "100%". A description with neither figure passes through unchanged.
    description = ReplaceAll(ReplaceAll(description, "170%", "200%"), "100%", "140%");
    return GetString("WND_GMPW_ITEM_ANY") + description;
}

void GetMuseumPrizeWindow::Init(std::shared_ptr<museum::IMuseumItem> item, std::function<void()> clbk) {
    _clbk = std::move(clbk);
    // The callback is stored before this test, so a popup opened without an item keeps the
    // layout's own text and its OK button still answers.
    if (!item) {
        return;
    }
    _text->SetText(Text(*item));
    if (_icon) {
        // When no sprite is found the layout's emblem stays, which is better than an empty image.
        if (const SpritePtr sprite = Resources::FindSprite(museum::MuseumItemHelper::GetIconImageId(*item))) {
            _icon->SetSprite(sprite);
        }
    }
}

void GetMuseumPrizeWindow::OnOkClick() {
    CloseAndAnswer(*this, _clbk);
}

// NewRoomWindow

void NewRoomWindow::Describe(Schema<NewRoomWindow>& schema) {
    schema.Required("icon", &NewRoomWindow::_icon);
    schema.Required("roomNumber", &NewRoomWindow::_roomNumber);
    schema.Required("roomName", &NewRoomWindow::_roomName);
    schema.Handler("OnOkClick", &NewRoomWindow::OnOkClick);
}

void NewRoomWindow::Create(int roomId, std::function<void()> clbk) {
    OpenPopup<NewRoomWindow>("NewRoomWindow", &NewRoomWindow::Init, roomId, std::move(clbk));
}

// The room number forms the resource names: room 3 looks up the sprite "Room3Icon" and the string
// "MUSEUM_ROOM_3". A new room therefore needs both under these names; without the sprite, the
// layout's icon stays.
void NewRoomWindow::Init(int roomId, std::function<void()> clbk) {
    _clbk = std::move(clbk);
    if (const SpritePtr sprite = Resources::FindSprite(fmt::format("Room{}Icon", roomId))) {
        _icon->SetSprite(sprite);
    }
    _roomNumber->SetText(ReplaceAll(GetString("WND_NRW_ROOM_NUMBER"), "[n]", std::to_string(roomId)));
    _roomName->SetText(GetString(fmt::format("MUSEUM_ROOM_{}", roomId)));
}

void NewRoomWindow::OnOkClick() {
    CloseAndAnswer(*this, _clbk);
}

// NewHarvestWindow

void NewHarvestWindow::Describe(Schema<NewHarvestWindow>& schema) {
    schema.Required("vipPanel", &NewHarvestWindow::_vipPanel);
    schema.Required("counter", &NewHarvestWindow::_counter);
    schema.Required("value", &NewHarvestWindow::_value);
    schema.Handler("OnClickMe", &NewHarvestWindow::OnClickMe);
    schema.Handler("OnCloseClick", &NewHarvestWindow::OnCloseClick);
}

// The caller passes no amount; Init asks the harvesting manager for it when the popup is set up.
void NewHarvestWindow::Create(dOnClose onClose) {
    SoundCutter::PlaySound("SlideIn");
    OpenPopup<NewHarvestWindow>("NewHarvestWindow", &NewHarvestWindow::Init, std::move(onClose));
}

void NewHarvestWindow::Init(dOnClose onClose) {
    _onClose = std::move(onClose);
    const Ref<profile::IHarvestingManager> harvest = DI::Get<profile::IHarvestingManager>();
    // Without a manager the popup still opens and shows a harvest of 0.
    const int coins = harvest ? harvest->CalcCoins() : 0;
    const Ref<iap::IPurchaseManager> store = DI::Get<iap::IPurchaseManager>();
    const bool isSubscriber = store && store->IsAnySubscriptionActive();
    // The plain label and the animated counter take turns: a subscriber gets the panel and the
    // counter, anyone else the label alone. A missing purchase manager counts as no subscription.
    _vipPanel->Object().SetActive(isSubscriber);
    _value->Object().SetActive(!isSubscriber);
    _counter->Object().SetActive(isSubscriber);
    if (!isSubscriber) {
        _value->SetText(BigNumberFormatter::Format(coins));
    } else {
        StartRoutine(Double(coins));
    }
}

// Shows the plain amount, lands the panel after a second, then lets the counter run to the double.
// With 500 coins the counter stands at 500 for about 1.25 seconds and then heads for 1000.
Routine NewHarvestWindow::Double(int coins) {
    _counter->ForceSetValue(coins);
    // Init has already made the panel active, so it is kept clear through the delay and appears
    // only with the fade.
    _vipPanel->SetAlpha(0);
    co_await Seconds{VIP_DELAY};
    Transform& panel = _vipPanel->GetTransform();
    // Not awaited, so the shrink runs alongside the fade below. The lambda holds a reference to
    // the panel's transform, which must outlive the motion.
    CoroutineInterpolator::InterpolateUnmanaged<float>(this, VIP_START_SCALE, 1, VIP_TIME,
                                                       [&panel](float scale) { panel.SetLocalScale(scale); });
    const Ref<CanvasGroup> group = _vipPanel;
    // Awaiting the fade is enough to wait for both motions, as they start together and last
    // equally long. The counter must not move before the panel has landed.
    co_await CoroutineInterpolator::InterpolateUnmanaged<float>(this, 0, 1, VIP_TIME,
                                                                [group](float alpha) { group->SetAlpha(alpha); });
    // The long long factor widens the product before it is computed: 1,500,000,000 coins double to
    // 3,000,000,000, which a 32-bit int cannot hold.
    _counter->SetValue(2LL * coins);
}

void NewHarvestWindow::OnClickMe() {
    SoundCutter::PlaySound("SlideOut");
    CloseAndAnswer(*this, _onClose, eResult::OK);
}

void NewHarvestWindow::OnCloseClick() {
    SoundCutter::PlaySound("SlideOut");
    CloseAndAnswer(*this, _onClose, eResult::CLOSE);
}

// NoWayWindow

void NoWayWindow::Describe(Schema<NoWayWindow>& schema) {
    schema.Required("firstPanel", &NoWayWindow::_firstPanel);
    schema.Required("secondPanel", &NoWayWindow::_secondPanel);
    schema.Required("pealrsText", &NoWayWindow::_pealrsText);
    schema.Required("coinsText", &NoWayWindow::_coinsText);
    // These two may be absent; CloseUpOverCoins then leaves the layout as it is.
    schema.Field("panel", &NoWayWindow::_panel);
    schema.Field("pearlsButton", &NoWayWindow::_pearlsButton);
    schema.Handler("OnPearlsBuyClick", &NoWayWindow::OnPearlsBuyClick);
    schema.Handler("OnCoinsBuyClick", &NoWayWindow::OnCoinsBuyClick);
    schema.Handler("OnCancelClick", &NoWayWindow::OnCancelClick);
}

// Callers that name no state get the first one; OnPearlsBuyClick opens the second.
void NoWayWindow::Create(int pearls, int coins, std::function<void(eResult)> clbk) {
    Create(pearls, coins, std::move(clbk), true);
}

void NoWayWindow::Create(int pearls, int coins, std::function<void(eResult)> clbk, bool isFirstState) {
    OpenPopup<NoWayWindow>("NoWayWindow", &NoWayWindow::Init, pearls, coins, std::move(clbk), isFirstState);
}

// The prices and the callback are kept as members because OnPearlsBuyClick may have to pass them
// on to a second popup.
void NoWayWindow::Init(int pearls, int coins, std::function<void(eResult)> clbk, bool isFirstState) {
    _pearls = pearls;
    _coins = coins;
    _isFirstState = isFirstState;
    _clbk = std::move(clbk);
    _firstPanel->SetActive(isFirstState);
    _secondPanel->SetActive(!isFirstState);
    // Built here and not together with the window, since the key depends on the state that arrives
    // with this call.
    _counters.emplace(isFirstState ? "NO_WAY_True" : "NO_WAY_False",
                      CounterLockers::Options{.coinsMoveUp = true, .lockCoinsClick = false, .pearlsMoveUp = true});
    _pealrsText->SetText(BigNumberFormatter::Format(pearls));
    for (const Ref<Label>& label : _coinsText) {
        label->SetText(BigNumberFormatter::Format(coins));
        // With pearls enough there is nothing to pay in coins, so no button offers it for 0.
        if (SceneObject* button = label->Object().Parent()) {
            button->SetActive(coins > 0);
        }
    }
    // The loop above has just hidden the coins button in this case, which leaves a gap in the
    // first panel to close.
    if (coins <= 0 && isFirstState) {
        CloseUpOverCoins();
    }
}

// Moves the pearls button to where the coins button was and shortens the panel by the distance
// between them. With the pearls button at y = 40 and the coins button at y = -60, the row is 100
// high, so a panel 500 high becomes 400. The pearls button must have the larger y, or the panel
// would grow, and both positions must be relative to the same parent.
void NoWayWindow::CloseUpOverCoins() {
    // Relies on the list having at least one label and on the first one belonging to the first
    // panel.
    const Ref<Label>& firstCoins = _coinsText.front();
    SceneObject* coinsButton = firstCoins ? firstCoins->Object().Parent() : nullptr;
    if (!_panel || !_pearlsButton || !coinsButton) {
        return;
    }
    Transform& pearls = _pearlsButton->GetTransform();
    const Vec2 coinsPlace = coinsButton->GetTransform().LocalPosition();
    // Must be worked out before the pearls button moves; afterwards the two heights would be equal
    // and the difference 0.
    const float rowHeight = pearls.LocalPosition().y - coinsPlace.y;
    pearls.SetLocalPosition(coinsPlace);
    Transform& panel = _panel->GetTransform();
    panel.SetSize(panel.Size() - Vec2{0, rowHeight});
}

// Closes this popup first and decides afterwards. With enough pearls the callback hears
// USE_PEARLS; with a price of 30 and a balance of 20, a second-state popup takes over with the
// same prices.
void NoWayWindow::OnPearlsBuyClick() {
    if (_isAnswered) {
        return;
    }
    // Set before anything else happens, so that another press on any of the three buttons is
    // ignored from here on.
    _isAnswered = true;
    CloseOwnWindow(*this);
    const Ref<profile::IVirtualGoodsManager> goods = DI::Get<profile::IVirtualGoodsManager>();
    if (!goods || goods->Pearls().Value() < _pearls) {
        // The callback is handed on without being called, so the opener hears nothing until the
        // next popup is answered. A missing goods manager is treated like too few pearls.
        Create(_pearls, _coins, _clbk, false);
        return;
    }
    if (_clbk) {
        _clbk(eResult::USE_PEARLS);
    }
}

// Unlike the pearls button, this one leaves the popup open when the balance is short.
void NoWayWindow::OnCoinsBuyClick() {
    if (_isAnswered) {
        return;
    }
    const Ref<profile::ICoinsManager> coins = DI::Get<profile::ICoinsManager>();
    // A balance equal to the price is enough. If it falls short, or there is no manager,
    // _isAnswered stays false, so the player can press any button again after the shop.
    if (!coins || coins->Coins().Value() < _coins) {
        OpenCoinShop();
        return;
    }
    _isAnswered = true;
    CloseAndAnswer(*this, _clbk, eResult::USE_COINS);
}

void NoWayWindow::OnCancelClick() {
    if (_isAnswered) {
        return;
    }
    _isAnswered = true;
    CloseAndAnswer(*this, _clbk, eResult::CANCEL);
}

// ChapterCompleteWindow

void ChapterCompleteWindow::Describe(Schema<ChapterCompleteWindow>& schema) {
    schema.Required("text1", &ChapterCompleteWindow::_text1);
    schema.Required("text2", &ChapterCompleteWindow::_text2);
    schema.Required("hourlyBonusImg", &ChapterCompleteWindow::_hourlyBonusImg);
    schema.Handler("OnClickMe", &ChapterCompleteWindow::OnClickMe);
}

void ChapterCompleteWindow::Create(int chapterId, dClbk clbk) {
    OpenPopup<ChapterCompleteWindow>("ChapterCompleteWindow", &ChapterCompleteWindow::Init, chapterId, std::move(clbk));
}

void ChapterCompleteWindow::Init(int chapterId, dClbk clbk) {
    _clbk = std::move(clbk);
    _text1->SetText(ReplaceAll(GetString("CCW_TEXT"), "[n]", std::to_string(chapterId)));
    // Chapter 1 has a second text of its own; the later chapters share one.
    _text2->SetText(GetString(chapterId == 1 ? "CCW_TEXT_2" : "CCW_TEXT_3"));
}

void ChapterCompleteWindow::OnClickMe() {
    // A second press must not run the callback again, since it would hand over the bonus picture
    // twice.
    if (_isAnswered) {
        return;
    }
    _isAnswered = true;
    // The callback receives the picture's own transform by reference, so it can read where the
    // picture stands.
    CloseAndAnswer(*this, _clbk, _hourlyBonusImg->GetTransform());
    _hourlyBonusImg->Object().SetActive(false);
}

// NewEpisodeWindow

void NewEpisodeWindow::Describe(Schema<NewEpisodeWindow>& schema) {
    schema.Required("icon", &NewEpisodeWindow::_icon);
    schema.Required("episodeNumber", &NewEpisodeWindow::_episodeNumber);
    schema.Required("episodeName", &NewEpisodeWindow::_episodeName);
    schema.Handler("OnOkClick", &NewEpisodeWindow::OnOkClick);
}

void NewEpisodeWindow::Create(int chapter, std::function<void()> clbk) {
    OpenPopup<NewEpisodeWindow>("NewEpisodeWindow", &NewEpisodeWindow::Init, chapter, std::move(clbk));
}

// Chapter 4 puts "4" in place of "[x]" and takes its title from "CHAPTER_TITLE_4". The placeholder
// differs from the "[n]" of the room and chapter-complete texts. With no skin manager, or no icon
// for the chapter, the layout's picture stays.
void NewEpisodeWindow::Init(int chapter, std::function<void()> clbk) {
    _clbk = std::move(clbk);
    if (const Ref<game::view::ISkinManager> skins = DI::Get<game::view::ISkinManager>()) {
        if (const SpritePtr icon = skins->GetTableEpisodeIcon(chapter)) {
            _icon->SetSprite(icon);
        }
    }
    _episodeNumber->SetText(ReplaceAll(GetString("WND_NEW_CHAPTER"), "[x]", std::to_string(chapter)));
    _episodeName->SetText(GetString(fmt::format("CHAPTER_TITLE_{}", chapter)));
}

void NewEpisodeWindow::OnOkClick() {
    CloseAndAnswer(*this, _clbk);
}

// NewItemWindow

void NewItemWindow::Describe(Schema<NewItemWindow>& schema) {
    // No fields are bound: the code changes nothing in this popup's content, and Init only stores
    // the callback.
    schema.Handler("OnCloseClick", &NewItemWindow::OnCloseClick);
    schema.Handler("OnLookClick", &NewItemWindow::OnLookClick);
}

void NewItemWindow::Create(std::function<void(eResult)> onComplete) {
    SoundCutter::PlaySound("SlideIn");
    OpenPopup<NewItemWindow>("NewItemWindow", &NewItemWindow::Init, std::move(onComplete));
}

void NewItemWindow::Init(std::function<void(eResult)> onComplete) {
    _onComplete = std::move(onComplete);
}

// Both ways out play the same sound and differ only in the answer, so showing the item is up to
// the callback.
void NewItemWindow::OnCloseClick() {
    SoundCutter::PlaySound("SlideOut");
    CloseAndAnswer(*this, _onComplete, eResult::CLOSE);
}

void NewItemWindow::OnLookClick() {
    SoundCutter::PlaySound("SlideOut");
    CloseAndAnswer(*this, _onComplete, eResult::LOOK);
}

// MuseumNeedPearlsWindow

void MuseumNeedPearlsWindow::Describe(Schema<MuseumNeedPearlsWindow>& schema) {
    schema.Handler("OnOkClick", &MuseumNeedPearlsWindow::OnOkClick);
    schema.Handler("OnCancelClick", &MuseumNeedPearlsWindow::OnCancelClick);
}

// Init takes only the callback, so the popup looks the same whatever the price.
void MuseumNeedPearlsWindow::Create(int /*amount*/, std::function<void(eResult)> clbk) {
    OpenPopup<MuseumNeedPearlsWindow>("MuseumNeedPearlsWindow", &MuseumNeedPearlsWindow::Init, std::move(clbk));
}

// Only reports the choice; sending the player anywhere is left to the callback.
void MuseumNeedPearlsWindow::OnOkClick() {
    CloseAndAnswer(*this, _clbk, eResult::OK);
}

void MuseumNeedPearlsWindow::OnCancelClick() {
    CloseAndAnswer(*this, _clbk, eResult::CANCEL);
}

// HarvestWindow

void HarvestWindow::Describe(Schema<HarvestWindow>& schema) {
    schema.Required("coins", &HarvestWindow::_coins);
    schema.Handler("OnCollectClick", &HarvestWindow::OnCollectClick);
    schema.Handler("OnCancelClick", &HarvestWindow::OnCancelClick);
}

// The caller supplies the amount here, whereas NewHarvestWindow works it out through the
// harvesting manager.
void HarvestWindow::Create(int coins, std::function<void(eResult)> clbk) {
    OpenPopup<HarvestWindow>("HarvestWindow", &HarvestWindow::Init, coins, std::move(clbk));
}

// Spaces out the digits of std::to_string, where the other coin labels here use
// BigNumberFormatter, so the same amount may look different in the two harvest popups.
std::string HarvestWindow::CoinsText(int coins) {
    return " " + StringUtils::InsertDigitSpacing(std::to_string(coins), 3, 1);
}

void HarvestWindow::Init(int coins, std::function<void(eResult)> clbk) {
    _clbk = std::move(clbk);
    _coins->SetText(CoinsText(coins));
}

// Adds no coins itself; the callback has to act on COLLECT.
void HarvestWindow::OnCollectClick() {
    CloseAndAnswer(*this, _clbk, eResult::COLLECT);
}

void HarvestWindow::OnCancelClick() {
    CloseAndAnswer(*this, _clbk, eResult::CANCEL);
}

}  // namespace ottra::windows
