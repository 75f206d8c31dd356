/*
 * Counts map entries and lost levels while an offer is active, and lets the Try methods decide
 * from those counts whether the offer window opens. The caller's callback then goes to the shop
 * with the window or runs at once. Connecting grants coins if the profile has not had them, stores
 * the auto-login flag and raises the event before it answers.
 */
#include "social/SocialManagers.h"

#include "platform/Platform.h"

namespace ottra::managers {

void OfferPopupManager::CompleteLevel(bool isWin) {
    if (IsActive()) {
        // A win ends the streak: loss, loss, win, loss leaves 1.
        _failLevelCounter = isWin ? 0 : _failLevelCounter + 1;
    }
}

void OfferPopupManager::EnterToMap() {
    if (IsActive()) {
        ++_mapEnterCounter;
    }
}

void OfferPopupManager::TryShowOnMap(Callback clbk) {
    // EnterToMap has to run before this, as the count is 1 just from the first counted entry to
    // the second.
    if (!IsActive()) {
        if (clbk) {
            clbk();
        }
    } else if (_mapEnterCounter == 1) {
        Open(std::move(clbk));
    } else {
        TryFailRule(std::move(clbk));
    }
}

void OfferPopupManager::LvlClickReplay(Callback clbk) {
    if (IsActive()) {
        TryFailRule(std::move(clbk));
    } else if (clbk) {
        clbk();
    }
}

void OfferPopupManager::TryShowOnMapAfterCompleteLevel(int maxOpenedLevelId, Callback clbk) {
    // The empty optional differs from any offer type, so the first match passes; Open then records
    // the type, whichever rule opened the window.
    if (IsActive() && maxOpenedLevelId == _offerManager->OpenLevel() && _lastShownOffer != _offerManager->OfferType()) {
        Open(std::move(clbk));
    } else if (clbk) {
        clbk();
    }
}

void OfferPopupManager::TryFailRule(Callback clbk) {
    // With a FailCount of 3 the third loss in a row opens the window, and the reset asks for three
    // more.
    if (_failLevelCounter >= _offerManager->FailCount()) {
        _failLevelCounter = 0;
        Open(std::move(clbk));
    } else if (clbk) {
        clbk();
    }
}

void OfferPopupManager::Open(Callback clbk) {
    _lastShownOffer = _offerManager->OfferType();
    _shopManager->OpenOfferWindow(std::move(clbk));
}

void ShareManager::ShareWin(int, int, Callback clbk) {
    if (IsShareAvailable() && clbk) {
        clbk();
    }
}

void ShareManager::ShareChapter(int, Callback clbk) {
    if (IsShareAvailable() && clbk) {
        clbk();
    }
}

void FacebookManager::LogIn(std::function<void(bool)> clbk) {
    if (!_profile->Facebook().ReceivedConnectionReward()) {
        _coinsManager->CoinsIncAndOpenTransaction(true, _config->Global().FacebookConnectReward());
        if (const auto transaction = _profileManager->CreateSaveTransaction(true)) {
            transaction.Facebook().ReceiveReward();
        }
    }
    platform::Current().settings.SetInt(AUTO_LOGIN_KEY, 1);
    _onConnected.Raise();
    // The settings popup shows its success and switches its toggle only from this answer.
    if (clbk) {
        clbk(true);
    }
}

void FacebookManager::LogOut() {
    platform::Current().settings.SetInt(AUTO_LOGIN_KEY, 0);
}

}  // namespace ottra::managers
