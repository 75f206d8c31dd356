/*
 * Runs a visit to the museum from the scene's start to the way back to the map. At the start it
 * collects the rooms, shows one and pairs its exhibits with their records in the museum manager;
 * refreshing, buying, harvesting and the cheat all work on these pairs. SetActiveRoom alone fills
 * them, so it has to run first. A purchase goes through a save transaction to a delayed prize
 * popup, and closing that popup moves the scene on if a new room has opened meanwhile.
 */
#include "museum/scene/MuseumMediator.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "core/loading/SceneLoader.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/schema/Schema.h"
#include "game/view/hud/UIPanel.h"
#include "museum/scene/MuseumButton.h"
#include "museum/scene/MuseumFirstWindow.h"
#include "museum/scene/MuseumHarvestingCoin.h"
#include "museum/scene/MuseumSceneBuyBtn.h"
#include "tutorial/stages/map/MapStages.h"
#include "ui/CameraFade.h"
#include "ui/InputLock.h"
#include "ui/window/WindowManager.h"

namespace ottra::museum {

void MuseumMediator::Describe(Schema<MuseumMediator>& schema) {
    schema.Required("buyBtn", &MuseumMediator::_buyBtn);
    schema.Required("harvestBtn", &MuseumMediator::_harvestBtn);
    schema.Required("spawnerCoin", &MuseumMediator::_spawnerCoin);
    schema.Field("cheatFinalState", &MuseumMediator::_cheatFinalState);
    schema.Field("panels", &MuseumMediator::_panels);
    schema.Handler("OnBuyClick", &MuseumMediator::OnBuyClick);
    schema.Handler("OnHarvestClick", &MuseumMediator::OnHarvestClick);
    schema.Handler("OnExitClick", &MuseumMediator::OnExitClick);
    schema.Handler("OnCheatFinalState", &MuseumMediator::OnCheatFinalState);
}

void MuseumMediator::OnStart() {
    _museumRoutine = DI::Get<IMuseumViewRoutine>().As<MuseumViewRoutine>();
    _activeRoomId = _museumManager->LastOpenRoomId();
    // A room's number is its place in this list plus one, so the order of the children decides it:
    // room 3 is `_rooms[2]`. Inactive rooms are taken in too, as leaving one out would shift the
    // numbers after it.
    for (const auto& room : Object().GetComponentsInChildren<IMuseumRoom>(eInactive::INCLUDE)) {
        room->Hide(false);
        _rooms.push_back(room);
    }
    // The number equals `_activeRoomId` here, so the call reaches the last branch of
    // SetActiveRoom, which is open only while no room is shown.
    SetActiveRoom(_activeRoomId, false);

    if (_museumManager->IsFirstWindowShowed()) {
        _onMuseumStarted.Raise();
    } else {
        StartFirstVisit();
    }
    ShowHarvestButton();

    if (_museumRoutine) {
        if (const auto window = _museumRoutine->IsAutoOpen()) {
            // The request is cleared before its popup opens, so it serves one visit. If the
            // harvest is not ready, OnHarvestClick opens nothing.
            _museumRoutine->Clear();
            if (*window == eMuseumOpenWinodow::COLLECT) {
                OnHarvestClick();
            } else {
                OnBuyClick();
            }
        }
    }
}

// Drops a popup requested for this visit, so that OnStart finds none to open over the welcome.
// Input stays locked during the pause and is released just before the welcome opens.
void MuseumMediator::StartFirstVisit() {
    if (_museumRoutine) {
        _museumRoutine->Clear();
    }
    InputLock::LockAll(LOCK);
    CoroutineInterpolator::TimerUnmanaged(this, FIRST_VISIT_PAUSE, [this] {
        InputLock::UnLockAll(LOCK);
        MuseumFirstWindow::Create(Guard([this] { OnFirstWindowClosed(); }));
    });
}

void MuseumMediator::OnFirstWindowClosed() {
    // Without a transaction the welcome is not marked as shown, yet the event below still goes
    // out, so its listeners are not left waiting.
    if (auto transaction = _profileManager->CreateSaveTransaction(true)) {
        _museumManager->GetWritable(transaction)->MarkFirstWindowAsShowed();
        transaction.Dispose();
    }
    _onMuseumStarted.Raise();
}

// Needs at least one room, as std::clamp requires a lower bound no greater than the upper one.
// With 3 rooms, 5 becomes 3 and 0 becomes 1.
int MuseumMediator::ClampRoom(int roomId) const {
    const int count = static_cast<int>(_rooms.size());
    if (roomId >= 1 && roomId <= count) {
        return roomId;
    }
    const int nearest = std::clamp(roomId, 1, count);
    Log::Warning("The museum has no room {}; it shows room {}", roomId, nearest);
    return nearest;
}

void MuseumMediator::SetActiveRoom(int roomId, bool animate) {
    const int count = static_cast<int>(_rooms.size());
    // A valid new number switches rooms. While a room is shown, its own number or one out of range
    // changes nothing; while none is shown, the number is clamped instead.
    if (roomId >= 1 && roomId <= count && roomId != _activeRoomId) {
        _activeRoomId = roomId;
        if (_activeRoom) {
            _activeRoom->Hide(animate);
        }
    } else if (_activeRoom) {
        return;
    } else {
        if (count == 0) {
            Log::Warning("The museum scene holds no room");
            return;
        }
        // The first room of a visit must exist; without it, the nearest one stands in.
        roomId = ClampRoom(roomId);
        _activeRoomId = roomId;
    }

    _activeRoom = _rooms[static_cast<std::size_t>(roomId - 1)];
    _buyBtn->UpdateBtn();
    // The pairs belong to the shown room only. An exhibit whose id the manager does not know is
    // switched off and left out, so the loops over `_items` can use the record without a null
    // check.
    _items.clear();
    for (const auto& sceneItem : _activeRoom->Items()) {
        if (auto item = _museumManager->ItemById(sceneItem->ItemId())) {
            _items.emplace_back(sceneItem, std::move(item));
        } else {
            sceneItem->Deactivate();
        }
    }
    _activeRoom->Show(animate);
    RefreshItems();
}

void MuseumMediator::RefreshItems() {
    for (const auto& [sceneItem, item] : _items) {
        if (item->IsBought()) {
            sceneItem->Activate(false);
        } else {
            sceneItem->Deactivate();
        }
        // Unsubscribing first keeps a single subscription when a room is shown again.
        sceneItem->OnClick().Unsubscribe(this);
        sceneItem->OnClick().Subscribe(this, &MuseumMediator::OnItemClick);
    }
}

void MuseumMediator::ShowHarvestButton() {
    _harvestBtn->Object().SetActive(_harvestManager->Enable());
}

// Searches the shown room only: an unknown id and an exhibit of another room both give an empty
// reference.
Ref<IMuseumSceneItem> MuseumMediator::GetItem(std::string_view itemId) const {
    const auto item = _museumManager->ItemById(itemId);
    if (!item) {
        return {};
    }
    for (const auto& [sceneItem, shown] : _items) {
        if (*shown == *item) {
            return sceneItem;
        }
    }
    return {};
}

void MuseumMediator::OnFrame() {
    const auto windows = WindowManager::Inst();
    const bool isBusy = windows && windows->IsBusy();
    // The panels move only when the busy state flips, not on every frame. A missing window manager
    // counts as not busy.
    if (isBusy == _lastBusyValue) {
        return;
    }
    _lastBusyValue = isBusy;
    for (const auto& panel : _panels) {
        if (isBusy) {
            panel->Hide(PANEL_TIME);
        } else {
            panel->Show(PANEL_TIME);
        }
    }
}

void MuseumMediator::OnBuyClick() {
    _buyBtn->HideTutorial(HINT_FADE);
    OpenBuyWindow(nullptr);
}

void MuseumMediator::BuyItem(std::shared_ptr<IMuseumItem> item) {
    // A price equal to the balance passes: 50 pearls buy an exhibit that costs 50 and leave 0.
    if (!item || item->IsBought() || !item->IsCanBuy() || _goodsManager->Pearls().Value() < item->Cost()) {
        return;
    }
    // Read before the purchase, because OnPrizeClosed compares it with the later value to see
    // whether a new room has opened.
    const int roomBefore = _museumManager->LastOpenRoomId();
    {
        auto transaction = _profileManager->CreateSaveTransaction(true);
        if (!transaction) {
            return;
        }
        // The price, the purchase and the effects are written through one transaction, which is
        // disposed after the last of them.
        auto goods = _goodsManager->GetWritable(transaction);
        goods.Pearls().SetValue(goods.Pearls().Value() - item->Cost());
        _museumManager->GetWritable(transaction)->BuyItem(*item);
        for (const auto& effect : item->Effects()) {
            effect->Apply(transaction);
        }
        // Empty if the exhibit is not in the shown room; it is then bought without its appearance.
        if (const auto sceneItem = GetItem(item->Id())) {
            sceneItem->Activate(true);
        }
        _buyBtn->UpdateBtn();
        ShowHarvestButton();
        // The lock spans the pause, so the player cannot start another purchase or leave before
        // the prize popup opens. The callback must release the same key.
        InputLock::LockAll(LOCK);
        _timer.Timer(PRIZE_PAUSE, [this, item, roomBefore] {
            InputLock::UnLockAll(LOCK);
            OpenPrizeWindow(item, roomBefore);
        });
        transaction.Dispose();
    }
}

void MuseumMediator::OnPrizeClosed(int roomBefore) {
    // From now on the lesson about the way back to the map may show.
    tutorial::TutorialStage_07_LeaveTheMuseum::IS_CAN_ACTIVATE = true;
    const int roomNow = _museumManager->LastOpenRoomId();
    // If the last open room was 2 before the purchase and is 3 now, room 3 fades in and is
    // announced; with equal numbers the scene stays as it is.
    if (roomNow > roomBefore) {
        SetActiveRoom(roomNow, true);
        OpenNewRoomWindow(roomNow);
    }
}

bool MuseumMediator::IsHarvestReady() const {
    // The period of a harvest never switched on counts as long past, so being due alone is not enough.
    return _harvestManager->Enable() && _harvestManager->IsCanHarvest();
}

void MuseumMediator::Harvest() {
    // Checked here as well as in OnHarvestClick, since time passes while the harvest popup is
    // open.
    if (!IsHarvestReady()) {
        return;
    }
    {
        auto transaction = _profileManager->CreateSaveTransaction(true);
        if (!transaction) {
            return;  // Nothing was paid, so no coins rain.
        }
        _harvestManager->GetWritable(transaction)->Harvest();
        transaction.Dispose();
    }
    for (const auto& [sceneItem, item] : _items) {
        if (item->IsBought()) {
            const Vec2 at = sceneItem->Position();
            _spawnerCoin->StartRoutine(_spawnerCoin->SpawnRoutine(at.x, at.y));
        }
    }
}

void MuseumMediator::OnExitClick() {
    // A second tap during the fade would load the map twice.
    if (std::exchange(_isLeaving, true)) {
        return;
    }
    // Captures nothing, so the fade can call it without relying on this component.
    const auto leave = [] { SceneLoader::Inst()->LoadScene("Map"); };
    if (const auto fade = CameraFade::Inst()) {
        fade->FadeIn(EXIT_FADE, leave);
    } else {
        leave();
    }
}

void MuseumMediator::OnItemClick(IMuseumSceneItem&) {}

// Changes only the pictures of the shown room, not what is bought. `_showHide` starts as false, so
// the first call empties the stands and the second fills them all, with their appearance played.
void MuseumMediator::OnCheatFinalState() {
    for (const auto& [sceneItem, item] : _items) {
        if (_showHide) {
            sceneItem->Activate(true);
        } else {
            sceneItem->Deactivate();
        }
    }
    _showHide = !_showHide;
}

}  // namespace ottra::museum
