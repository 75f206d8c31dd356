/*
 * Mirrors the undo manager's state on the button and passes taps back to it. Each update event
 * makes UpdateState read availability, free count and cost afresh.
 */
#include "game/view/hud/UndoBtn.h"

#include "base/Assert.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/schema/Schema.h"
#include "game/managers/IGameUndoManager.h"

namespace ottra::game {

void UndoBtn::Describe(Schema<UndoBtn>& schema) {
    schema.Inherit<PricedButton>();
    schema.Field("alphaGroup", &UndoBtn::_alphaGroup);
    schema.Handler("OnClick", &UndoBtn::OnClick);
}

void UndoBtn::OnWake() {
    CheckReferences();
    Assert::Check(static_cast<bool>(_alphaGroup), "");
    if (_alphaGroup) {
        _alphaGroup->SetAlpha(0);
    }
}

void UndoBtn::OnStart() {
    _gameUndoManager->OnUpdateState().Subscribe(this, &UndoBtn::UpdateState);
    // Called once directly, so the button shows the current state without waiting for an event.
    UpdateState();
}

void UndoBtn::UpdateState() {
    const IGameUndoManager& manager = *_gameUndoManager;
    const bool isAvailable = manager.IsAvailable();
    Fade(_alphaGroup, isAvailable);
    ShowState(isAvailable, manager.FreeCount(), manager.Cost());
}

void UndoBtn::OnClick() {
    // A handler replaces the undo rather than adding to it, for Click() as well; setting an empty
    // one restores Use.
    if (_clickHandler) {
        _clickHandler();
        return;
    }
    _gameUndoManager->Use();
}

void UndoBtn::Disable() {
    Object().SetActive(false);
    if (_gameUndoManager) {
        // Later state changes no longer reach the disabled button.
        _gameUndoManager->OnUpdateState().Unsubscribe(this);
    }
}

}  // namespace ottra::game
