/*
 * Runs the two popups in which a prize wheel turns, stops on a sector and names the prize. Each
 * window's Init calls Prepare, which fills the sectors and creates the link to the lighting; only
 * then can the shared Spin coroutine run, since it uses that link unchecked. Spin draws a record,
 * appends it to _rewards, turns the base and swaps the start texts for the prize and the OK
 * button. The free wheel starts Spin from a click and reads the size of _rewards to tell which
 * spin is due. The paid wheel reports the click through its callback and turns when its public
 * Spin is called.
 */
#include "windows/wheel/WheelWindows.h"

#include <fmt/format.h>

#include <cmath>

#include "base/Text.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "engine/draw/Image.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "shop/IPurchaseManager.h"
#include "ui/buttons/QMButton.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "ui/sound/SoundCutter.h"
#include "ui/strings/NumberFormat.h"
#include "ui/strings/StringManager.h"
#include "windows/Popup.h"
#include "windows/ShopAccess.h"
#include "windows/shopitems/IShopManager.h"

namespace ottra::windows {
namespace {

// These are seconds. BOUNCE_STEP is both the gap between the starts of two neighbouring sectors
// and the length given to each bounce, so one ends as the next begins.
constexpr float SLIDE_TIME = 1;
constexpr float SWAP_TIME = 0.2f;
constexpr float BOUNCE_DELAY = 1;
constexpr float BOUNCE_STEP = 0.4f;
constexpr float CROSS_FADE_TIME = 0.3f;

// Switches the QMButton component and leaves the object active, so a disabled button is not hidden
// by this call. An object without a QMButton is left alone.
void SetButtonEnabled(const Ref<SceneObject>& button, bool isEnabled) {
    if (const Ref<QMButton> qm = button->GetComponent<QMButton>()) {
        qm->SetActive(isEnabled);
    }
}

// Needs the object active in the hierarchy and its QMButton active. OnOkClick asks this because
// the back key reaches it without passing through the button.
bool IsButtonUsable(const Ref<SceneObject>& button) {
    const Ref<QMButton> qm = button->GetComponent<QMButton>();
    return button->IsActiveInHierarchy() && qm && qm->IsActive();
}

// Without a bound purchase manager the answer is false, so the free wheel then offers one spin.
bool IsSubscriber() {
    const Ref<iap::IPurchaseManager> store = DI::Get<iap::IPurchaseManager>();
    return store && store->IsAnySubscriptionActive();
}

}  // namespace

void WheelPopup::Describe(Schema<WheelPopup>& schema) {
    schema.Required("lightingObject", &WheelPopup::_lightingObject);
    schema.Required("sectors", &WheelPopup::_sectors);
    schema.Required("rotateBase", &WheelPopup::_rotateBase);
    schema.Required("spinButton", &WheelPopup::_spinButton);
    schema.Required("okButton", &WheelPopup::_okButton);
    schema.Required("panel", &WheelPopup::_panel);
    schema.Required("startTexts", &WheelPopup::_startTexts);
    schema.Required("caption", &WheelPopup::_caption);
    schema.Required("winDescriptionText", &WheelPopup::_winDescriptionText);
}

// Describes the first prize of the sector and ignores the rest. A sector without prizes gives an
// empty text.
std::string WheelPopup::FreeDescription(const WheelReward& reward) {
    if (reward.Rewards().empty()) {
        return {};
    }
    const conf::WheelPrize& first = reward.Rewards().front();
    std::string text = GetString("WND_WW_REWARD_DESCRIPTION_" + ToString(first.kind));
    // The count is optional; without one a [count] mark would stay in the text as it is.
    if (first.count) {
        text = ReplaceAll(text, "[count]", BigNumberFormatter::Format(*first.count));
    }
    if (first.kind == eWheelReward::HARVEST) {
        // Both values are taken as seconds, divided by 60 for minutes and by 3600 for hours.
        // Without a bound configuration the two marks stay in place.
        if (const Ref<conf::IConf> conf = DI::Get<conf::IConf>()) {
            text = ReplaceAll(text, "[min]", std::to_string(conf->Harvesting().BonusTime() / 60));
            text = ReplaceAll(text, "[h]", std::to_string(conf->Harvesting().BonusDuration() / 3600));
        }
    }
    return text;
}

std::string WheelPopup::PaidDescription(const WheelReward& reward) {
    const std::vector<conf::WheelPrize>& prizes = reward.Rewards();
    if (prizes.empty()) {
        return {};
    }
    // A sector of several prizes may have a text of its own, named after its first two kinds.
    std::string id = "WND_PWW_REWARD_DESCRIPTION_" + ToString(prizes.front().kind);
    // Kinds A and B first try the id ending in _A_B and fall back to the one ending in _A if that
    // string does not exist. A third kind never affects the choice.
    if (prizes.size() >= 2 && StringManager::Inst().IsStringExist(id + "_" + ToString(prizes[1].kind))) {
        id += "_" + ToString(prizes[1].kind);
    }
    std::string text = GetString(id);
    if (prizes.front().count) {
        text = ReplaceAll(text, "[count]", BigNumberFormatter::Format(*prizes.front().count));
    }
    // Numbered marks count from one, so prizes[0] fills [count1] and prizes[2] fills [count3]. A
    // prize without a count leaves its mark alone but does not shift the later numbers. The
    // [count] replaced above cannot touch these, because its closing bracket must follow the word
    // directly.
    if (prizes.size() >= 2) {
        for (std::size_t k = 0; k < prizes.size(); ++k) {
            if (prizes[k].count) {
                text = ReplaceAll(text, fmt::format("[count{}]", k + 1), BigNumberFormatter::Format(*prizes[k].count));
            }
        }
    }
    return text;
}

// Keeps the level for the later draw in Spin, pairs the wheel's records with the sector objects by
// index, and sets up the lighting. Without a wheel manager the sectors stay unfilled, but the
// lighting is still initialized.
void WheelPopup::Prepare(int levelId, eWheelType type, float idleDelay) {
    _levelId = levelId;
    std::vector<Ref<IWheelSector>> sectors;
    for (const Ref<SceneObject>& sector : _sectors) {
        sectors.push_back(sector->GetComponent<WheelSector>());
    }
    if (const Ref<IWheelManager> wheels = DI::Get<IWheelManager>()) {
        const std::vector<WheelSectorReward> records = wheels->GetAllRewards(levelId, type);
        // Stops at the shorter list, so 8 sectors and 6 records fill the first 6 sectors, and
        // surplus records are dropped.
        for (std::size_t i = 0; i < std::min(records.size(), sectors.size()); ++i) {
            sectors[i]->Fill(records[i]);
        }
    }
    _lighting = _lightingObject->GetComponent<WheelLighting>();
    // The list is moved away here, so the filling has to come first.
    _lighting->Initialize(std::move(sectors), idleDelay);
}

// Starts one interpolation for each object and waits for the last one only. That is enough because
// all of them get the same duration. The list is taken by value so that the coroutine itself holds
// the objects while their transforms are being changed.
Routine WheelPopup::ScaleTo(std::vector<Ref<SceneObject>> objects, float from, float to, float time,
                            eInterpolation curve) {
    RoutineHandle last;
    for (const Ref<SceneObject>& object : objects) {
        Transform& transform = object->GetTransform();
        last = CoroutineInterpolator::InterpolateUnmanaged<float>(
            this, from, to, time, [&transform](float scale) { transform.SetLocalScale(scale); }, {}, curve);
    }
    co_await last;
}

// Moves the panel vertically and keeps the x it had at the start.
Routine WheelPopup::SlidePanel(float fromY, float toY, eInterpolation curve) {
    Transform& panel = _panel->GetTransform();
    const float x = panel.LocalPosition().x;
    co_await CoroutineInterpolator::InterpolateUnmanaged<float>(
        this, fromY, toY, SLIDE_TIME, [&panel, x](float y) { panel.SetLocalPosition({x, y}); }, {}, curve);
}

// Needs Prepare to have run. The steps are strictly ordered: draw, turn, shrink the old texts,
// change them, grow the new ones.
Routine WheelPopup::Spin(eWheelType type) {
    _lighting->StopAll();
    SoundCutter::PlaySound("FortuneWheelSpin");
    const Ref<IWheelManager> wheels = DI::Get<IWheelManager>();
    std::optional<WheelSectorReward> record;
    if (wheels) {
        record = wheels->GenerateRandomReward(_levelId, type);
    }
    // No manager and no drawn record both end here. _rewards is left as it was, so the closing
    // answer holds only what earlier spins won.
    if (!record) {
        // A wheel that the configuration lacks has nothing to win; the popup still closes as usual.
        HideSpinButtons();
        _okButton->SetActive(true);
        SetButtonEnabled(_okButton, true);
        co_return;
    }
    // Stored before the wheel turns, so a paid wheel closed during the spin still hands this prize
    // over.
    _rewards.push_back(*record);
    const int sectorId = record->SectorId();
    const auto target = static_cast<float>(WheelSpin::Target(sectorId));
    const Ref<IWheelLighting> lighting = _lighting;
    Transform& base = _rotateBase->GetTransform();
    // The interpolated value is the time within the spin. One step position is computed from it
    // and drives both the lit sector and the angle, which keeps the light and the base together.
    co_await CoroutineInterpolator::InterpolateUnmanaged<float>(
        this, 0, WheelSpin::TIME, WheelSpin::TIME, [lighting, &base, target](float time) {
            const float steps = WheelSpin::Steps(target, time);
            lighting->LightSingleSector(WheelSpin::LitSector(steps), false);
            base.SetLocalRotation(WheelSpin::Angle(steps));
        });

    SoundCutter::PlaySound("NewHarvestWindowOpen");
    _lighting->StartBlinking(sectorId);
    std::vector<Ref<SceneObject>> leaving = _startTexts;
    leaving.push_back(Ref<SceneObject>(&_caption->Object()));
    leaving.push_back(_spinButton);
    co_await ScaleTo(leaving, 1, 0, SWAP_TIME, INTERPOLATE_TYPE_SIN_ACEL);

    // The caption has been scaled to 0 by now, so the change of text is not seen.
    _caption->SetText(GetString("WND_WW_WIN"));
    _winDescriptionText->SetText(DescribeReward(*record));
    _winDescriptionText->Object().SetActive(true);
    HideSpinButtons();
    _okButton->SetActive(true);
    SetButtonEnabled(_okButton, true);
    co_await ScaleTo(
        {Ref<SceneObject>(&_caption->Object()), Ref<SceneObject>(&_winDescriptionText->Object()), _okButton}, 0, 1,
        SWAP_TIME, INTERPOLATE_TYPE_SPRING_063);
}

// Builds one WheelReward from each stored sector record, in the order of the spins. _rewards
// itself stays filled.
std::vector<WheelReward> WheelPopup::WonRewards() const {
    return {_rewards.begin(), _rewards.end()};
}

// The free wheel.

void WheelWindow::Describe(Schema<WheelWindow>& schema) {
    schema.Inherit<WheelPopup>();
    schema.Required("extraSpinButton", &WheelWindow::_extraSpinButton);
    schema.Handler("OnSpinClick", &WheelWindow::OnSpinClick);
    schema.Handler("OnExtraSpinClick", &WheelWindow::OnExtraSpinClick);
    schema.Handler("OnOkClick", &WheelWindow::OnOkClick);
    schema.Handler("OnBackClick", &WheelWindow::OnBackClick);
}

void WheelWindow::Create(int levelId, bool hasDisappearAnimation, dClbk clbk) {
    // The arguments follow the order of Init's parameters, so the two must change together.
    OpenPopup<WheelWindow>("WheelWindow", &WheelWindow::Init, levelId, hasDisappearAnimation, std::move(clbk));
}

void WheelWindow::Init(int levelId, bool hasDisappearAnimation, dClbk clbk) {
    _hasDisappearAnimation = hasDisappearAnimation;
    _clbk = std::move(clbk);
    Prepare(levelId, eWheelType::DEFAULT, 0);
}

// Spin calls this after either spin without knowing which button began it, so both are hidden.
void WheelWindow::HideSpinButtons() {
    _spinButton->SetActive(false);
    _extraSpinButton->SetActive(false);
}

void WheelWindow::OnSpinClick() {
    // Any stored prize means that the first spin has been drawn, so a further click is ignored.
    if (_isClosing || !_rewards.empty()) {
        return;
    }
    SetButtonEnabled(_spinButton, false);
    // Has to come before StartRoutine, or it would stop the new spin as well.
    StopAllRoutines();
    StartRoutine(Spin(eWheelType::DEFAULT));
}

void WheelWindow::OnExtraSpinClick() {
    // Exactly one stored prize means that the second spin is due. Once that is drawn the size is 2
    // and clicks no longer count.
    if (_isClosing || _rewards.size() != 1) {
        return;
    }
    SetButtonEnabled(_extraSpinButton, false);
    StopAllRoutines();
    StartRoutine(Spin(eWheelType::SUBSCRIPTION));
}

// Has two outcomes. A subscriber's first OK brings the wheel back for another spin; otherwise the
// popup closes. _isExtraSpin is set before the routine starts, so the next OK takes the closing
// path.
void WheelWindow::OnOkClick() {
    if (_isClosing || !IsButtonUsable(_okButton)) {
        return;
    }
    if (IsSubscriber() && !_isExtraSpin) {
        _isExtraSpin = true;
        StartRoutine(SwitchToExtraSpin());
        return;
    }
    // Set before the slide begins, so clicks during it cannot start a second Leave and a second
    // answer.
    _isClosing = true;
    SetButtonEnabled(_okButton, false);
    StartRoutine(Leave());
}

void WheelWindow::OnBackClick() {
    OnOkClick();
}

// Undoes the swap made by Spin: the prize shrinks away, the start texts return with the extra
// button in place of the first, and the base turns back to zero.
Routine WheelWindow::SwitchToExtraSpin() {
    SetButtonEnabled(_okButton, false);
    co_await ScaleTo(
        {Ref<SceneObject>(&_caption->Object()), _okButton, Ref<SceneObject>(&_winDescriptionText->Object())}, 1, 0,
        SWAP_TIME, INTERPOLATE_TYPE_SIN_ACEL);
    _okButton->SetActive(false);
    _winDescriptionText->Object().SetActive(false);
    _lighting->StartIdle();
    _caption->SetText(GetString("WND_WW_NAME"));
    _extraSpinButton->SetActive(true);
    // The button grows into view disabled and is enabled after the base has returned, so a click
    // cannot start a spin while the base is still turning back.
    SetButtonEnabled(_extraSpinButton, false);
    std::vector<Ref<SceneObject>> coming = _startTexts;
    coming.push_back(Ref<SceneObject>(&_caption->Object()));
    coming.push_back(_extraSpinButton);
    // Not awaited, so the texts grow while the wheel turns back.
    StartRoutine(ScaleTo(coming, 0, 1, SWAP_TIME, INTERPOLATE_TYPE_SPRING_063));
    Transform& base = _rotateBase->GetTransform();
    // std::fmod keeps the sign of its first argument, hence the correction: 1170 gives 90, while
    // -90 stays -90 and becomes 270. The duration is angle / 180, so 90 degrees take 0.5 seconds,
    // 270 take 1.5, and the return stays under 2 seconds.
    float angle = std::fmod(base.LocalRotation(), 360.0f);
    if (angle < 0) {
        angle += 360;
    }
    co_await CoroutineInterpolator::InterpolateUnmanaged<float>(this, angle, 0, angle / 180,
                                                                [&base](float z) { base.SetLocalRotation(z); });
    SetButtonEnabled(_extraSpinButton, true);
}

// The answer follows the slide, so the callback hears nothing until the panel has left.
Routine WheelWindow::Leave() {
    if (_hasDisappearAnimation) {
        co_await SlidePanel(0, -BOTTOM_OFFSET, INTERPOLATE_TYPE_SIN_ACEL);
    }
    CloseAndAnswer(*this, _clbk, WonRewards());
}

// The paid wheel.

void PurchaseWheelWindow::Describe(Schema<PurchaseWheelWindow>& schema) {
    schema.Inherit<WheelPopup>();
    schema.Required("closeButton", &PurchaseWheelWindow::_closeButton);
    schema.Required("price", &PurchaseWheelWindow::_price);
    schema.Handler("OnSpinClick", &PurchaseWheelWindow::OnSpinClick);
    schema.Handler("OnOkClick", &PurchaseWheelWindow::OnOkClick);
    schema.Handler("OnCloseClick", &PurchaseWheelWindow::OnCloseClick);
}

void PurchaseWheelWindow::Create(int levelId, bool hasAppearAnimation, dPurchaseWheelWindowCallback clbk) {
    OpenPopup<PurchaseWheelWindow>("PurchaseWheelWindow", &PurchaseWheelWindow::Init, levelId, hasAppearAnimation,
                                   std::move(clbk));
}

void PurchaseWheelWindow::Init(int levelId, bool hasAppearAnimation, dPurchaseWheelWindowCallback clbk) {
    // Stored first, because without the appearance animation OPEN is answered before Init returns.
    _clbk = std::move(clbk);
    std::shared_ptr<ShopItem> item;
    if (const Ref<IShopManager> shop = DI::Get<IShopManager>()) {
        item = shop->GetShopItem("wheel");
    }
    // The price is set once, here; if the store is not ready, the loading text is shown instead.
    _price->SetText(IsStoreReady() ? StorePriceText(item.get()) : PRICE_LOADING);
    Prepare(levelId, eWheelType::PURCHASE, hasAppearAnimation ? 1.0f : 0.0f);
    if (hasAppearAnimation) {
        StartRoutine(Appear());
    } else {
        Answer(eResult::OPEN, {});
    }
}

// The slide and the bounces run side by side while the spin button is disabled and the cross
// hidden. Sector 0 starts to bounce after 1 second, just as the slide ends, and sector 3 after
// 2.2.
Routine PurchaseWheelWindow::Appear() {
    SetButtonEnabled(_spinButton, false);
    _closeButton->Object().SetActive(false);
    StartRoutine(SlidePanel(-BOTTOM_OFFSET, 0, INTERPOLATE_TYPE_SIN_DECEL));
    for (std::size_t i = 0; i < _sectors.size(); ++i) {
        _sectors[i]->GetComponent<WheelSector>()->Bounce(BOUNCE_DELAY + BOUNCE_STEP * static_cast<float>(i),
                                                         BOUNCE_STEP);
    }
    // Lasts until the final bounce has had its step: with 8 sectors the last starts at 3.8 seconds
    // and the wait is 4.2.
    co_await Seconds{BOUNCE_DELAY + BOUNCE_STEP * static_cast<float>(_sectors.size())};
    SetButtonEnabled(_spinButton, true);
    _closeButton->Object().SetActive(true);
    const Ref<Image> cross = _closeButton;
    // Not awaited, so OPEN is answered while the cross is still fading in.
    CoroutineInterpolator::InterpolateUnmanaged<float>(this, 0, 1, CROSS_FADE_TIME,
                                                       [cross](float alpha) { cross->SetAlpha(alpha); });
    Answer(eResult::OPEN, {});
}

// Called from outside through IPurchaseWheelWindow. _isSpinning is never cleared, so one popup
// spins at most once.
void PurchaseWheelWindow::Spin() {
    if (_isClosing || _isSpinning) {
        return;
    }
    _isSpinning = true;
    SetButtonEnabled(_spinButton, false);
    StopAllRoutines();
    // Stopping the routines may cut the cross's fade short, so its full opacity is set here.
    _closeButton->SetAlpha(1);
    // The qualified name is needed because the Spin without parameters hides the one inherited
    // from WheelPopup.
    StartRoutine(WheelPopup::Spin(eWheelType::PURCHASE));
}

void PurchaseWheelWindow::OnSpinClick() {
    if (_isClosing || _isSpinning) {
        return;
    }
    // Changes no state; the wheel stays still until Spin is called.
    Answer(eResult::SPIN, {});
}

void PurchaseWheelWindow::OnOkClick() {
    Leave();
}

void PurchaseWheelWindow::OnCloseClick() {
    // Appear hides the cross, so the back key cannot close the popup while it is still coming in.
    if (!_closeButton->Object().IsActiveInHierarchy()) {
        return;
    }
    Leave();
}

// Sets the flag first, so the CLOSE answer is given once, then asks for the window to close before
// calling back. Without a spin the list of rewards is empty.
void PurchaseWheelWindow::Leave() {
    if (_isClosing) {
        return;
    }
    _isClosing = true;
    CloseOwnWindow(*this);
    Answer(eResult::CLOSE, WonRewards());
}

// Passes the window itself along, which lets the receiver call Spin on it. OPEN and SPIN come with
// an empty list; CLOSE carries the prizes.
void PurchaseWheelWindow::Answer(eResult result, std::vector<WheelReward> rewards) {
    if (_clbk) {
        _clbk(Ref<IPurchaseWheelWindow>(this), result, std::move(rewards));
    }
}

}  // namespace ottra::windows
