/*
 * Slides a button in when the level can be ended early and completes the level on a click. Updates
 * from the left-cards and combo managers both lead to UpdateState, which asks IsAvailable afresh
 * instead of relying on what the event carried. Two further events hold the button back: the first
 * turn's end lets it slide in, and the completed level start makes it visible.
 */
#include "game/view/hud/EndGameBtn.h"

#include "base/Assert.h"
#include "conf/Conf.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/schema/Schema.h"
#include "game/IGameMediator.h"
#include "game/IViewModelWrapper.h"
#include "game/managers/IGameComboManager.h"
#include "game/managers/IGameLeftCardsManager.h"
#include "game/managers/IGamePearlManager.h"
#include "game/managers/IGameStateManager.h"
#include "ui/buttons/QMButton.h"
#include "windows/level/LevelMenuWindow.h"

namespace ottra::game {

void EndGameBtn::Describe(Schema<EndGameBtn>& schema) {
    schema.Field("button", &EndGameBtn::_button);
    schema.Field("transform", &EndGameBtn::_transform);
    schema.Field("alphaGroup", &EndGameBtn::_alphaGroup);
    schema.Handler("OnClick", &EndGameBtn::OnClick);
}

void EndGameBtn::OnWake() {
    Assert::Check(_button && _transform && _alphaGroup, "");
    if (_alphaGroup) {
        // Stays at 0 until the level start completes, whatever UpdateState does to the position
        // before then.
        _alphaGroup->SetAlpha(0);
    }
    if (_transform) {
        _transform->SetLocalPosition(HIDE_OFFSET);
    }
}

void EndGameBtn::OnStart() {
    _gameLeftCardsManager->OnUpdateState().Subscribe(this, &EndGameBtn::UpdateState);
    _gameComboManager->OnComboUpdate().Subscribe(this, &EndGameBtn::UpdateState);
    // Shown only from the next update on, so that a level dealt with an empty talon does not open with it.
    _modelWrapper->Events().OnTurnEnd.Subscribe(this, [this] { _isFirstTurnEnd = true; });
    _gameMediator->OnLevelStartComplete().Subscribe(this, [this] {
        if (_alphaGroup) {
            _alphaGroup->SetAlpha(1);
        }
    });
    UpdateState();
}

bool EndGameBtn::IsAvailable() const {
    return !_gameComboManager->IsComboActive() && _gameLeftCardsManager->IsAvailable();
}

void EndGameBtn::UpdateState() {
    const bool isAvailable = IsAvailable();
    // Only showing is held back; an unavailable button goes on to be hidden and made inactive even
    // before the first turn ends.
    if (isAvailable && !_isFirstTurnEnd) {
        return;
    }
    if (_transform) {
        // Starts from the present position, so a change in mid-slide turns the button round where
        // it is.
        _interp.Interpolate(_transform->LocalPosition(), isAvailable ? Vec2{} : HIDE_OFFSET, FADE_TIME,
                            [this](Vec2 pos) { _transform->SetLocalPosition(pos); });
    }
    if (_button) {
        _button->SetActive(isAvailable);
    }
}

void EndGameBtn::OnClick() {
    // Without pearls at stake there is nothing to lose by ending now.
    const int pearls = _pearlManager->PearlAmount();
    // The question is asked only if all three tests fail. Were PearlsStartWith 10, three pearls on
    // level 9 would end the level at once, while on level 10 the window would open, provided
    // combos are not disabled.
    if (pearls < 1 || _gameComboManager->IsDisabled() ||
        _gameProgressManager->CurrentLevel().LevelId() < _config->LevelGlobal().PearlsStartWith()) {
        _gameStateManager->ForcedCompleteLevel();
        return;
    }
    using eResult = windows::ConfirmEndLevelWindow::eResult;
    windows::ConfirmEndLevelWindow::Create(pearls, Guard([this](eResult result) {
                                               // Any other answer leaves the level running.
                                               if (result == eResult::YES) {
                                                   _gameStateManager->ForcedCompleteLevel();
                                               }
                                           }));
}

void EndGameBtn::Disable() {
    Object().SetActive(false);
    if (_gameLeftCardsManager) {
        _gameLeftCardsManager->OnUpdateState().Unsubscribe(this);
    }
}

}  // namespace ottra::game
