#include "game/managers/GameInventoryManager.h"

#include "game/IModelLocker.h"
#include "model/tripeaks/Snapshots.h"
#include "ui/InputLock.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "windows/level/FindQuestItemWindow.h"

namespace ottra::game {

void GameInventoryManager::OnStart() {
    ModelEvents(_eventManager)
        .OnCardMove.Subscribe(
            this, [this](const auto& card, eCardPlace, eCardPlace to, const auto&) { OnCardMove(card, to); });
}

void GameInventoryManager::OnDestroy() {
    if (_isInputLocked) {
        InputLock::UnLockAll(LOCKER);
    }
}

void GameInventoryManager::OnCardMove(const model::ModelBase::CardViewPtr& card, eCardPlace to) {
    const auto questItem = card->To<model::ModelTriPeaks::QuestItemCardView>();
    if (to != eCardPlace::TAKED_QUEST_ITEMS || !questItem || !_itemsTaken.insert(card->Id()).second) {
        return;
    }
    windows::FindQuestItemWindow::MarkInProcess();
    InputLock::LockAll(LOCKER);
    _isInputLocked = true;
    _viewModelWrapper->Locker().Lock(LOCKER);
    const model::eQuestItem item = questItem->QuestItem();
    CoroutineInterpolator::TimerUnmanaged(this, POPUP_DELAY, [this, item] { ShowPopup(item); });
}

void GameInventoryManager::ShowPopup(model::eQuestItem item) {
    InputLock::UnLockAll(LOCKER);
    _isInputLocked = false;
    // The popup must take taps although a turn is still being stepped.
    InputLock::UnLockAll(IViewModelWrapper::LOCKER);
    windows::FindQuestItemWindow::Create(item, Guard([this] { OnPopupClosed(); }));
}

void GameInventoryManager::OnPopupClosed() {
    // The rest of the turn runs locked again, so that nothing can be bought that the model would refuse.
    if (_viewModelWrapper->IsBusy()) {
        InputLock::LockAll(IViewModelWrapper::LOCKER);
    }
    _viewModelWrapper->Locker().Unlock(LOCKER);
}

}  // namespace ottra::game
