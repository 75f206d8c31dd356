/*
 * Each popup hands its answer back to the mediator through a callback, and the answers form a
 * loop. The buy window leads to BuyItem or, when pearls are short, to a popup that either leaves
 * for the map or returns to the buy window. After a purchase the prize popup leads to
 * OnPrizeClosed, which may announce a new room.
 */
#include "museum/scene/MuseumMediator.h"
#include "windows/map/MapPopups.h"
#include "windows/museum/MuseumItemBuyWindow.h"

// The popups that the museum opens.

namespace ottra::museum {

void MuseumMediator::OpenBuyWindow(std::shared_ptr<IMuseumItem> item) {
    using Window = windows::MuseumItemBuyWindow;
    // With no item given, as from the buy button, the window opens on the room now shown.
    const int room = item ? item->Room() : _activeRoomId;
    Window::Create(room, item, Guard([this](Window::eResult result, std::shared_ptr<IMuseumItem> chosen) {
                       // Closing the window without a choice brings no item, and nothing is
                       // bought.
                       if (!chosen) {
                           return;
                       }
                       if (result == Window::eResult::BUY) {
                           BuyItem(std::move(chosen));
                       } else if (result == Window::eResult::NEED_PEARLS) {
                           OpenNeedPearlsWindow(std::move(chosen));
                       }
                   }),
                   // The scene follows the room that the player browses in the window.
                   Guard([this](int newRoom) { SetActiveRoom(newRoom, false); }));
}

void MuseumMediator::OnHarvestClick() {
    if (!IsHarvestReady()) {
        return;
    }
    windows::NewHarvestWindow::Create(Guard([this](windows::NewHarvestWindow::eResult result) {
        if (result == windows::NewHarvestWindow::eResult::OK) {
            Harvest();
        }
    }));
}

void MuseumMediator::OpenNeedPearlsWindow(std::shared_ptr<IMuseumItem> item) {
    using Window = windows::MuseumNeedPearlsWindow;
    // The item is kept in the callback, so declining returns the player to the same exhibit and
    // its room.
    Window::Create(0, Guard([this, item](Window::eResult answer) {
                       if (answer == Window::eResult::OK) {
                           OnExitClick();  // Off to earn pearls.
                       } else {
                           OpenBuyWindow(item);
                       }
                   }));
}

// Only carries `roomBefore` from BuyItem through to OnPrizeClosed, which needs it once the popup
// has closed.
void MuseumMediator::OpenPrizeWindow(std::shared_ptr<IMuseumItem> item, int roomBefore) {
    windows::GetMuseumPrizeWindow::Create(std::move(item), Guard([this, roomBefore] { OnPrizeClosed(roomBefore); }));
}

void MuseumMediator::OpenNewRoomWindow(int roomId) {
    windows::NewRoomWindow::Create(roomId, nullptr);
}

}  // namespace ottra::museum
