/*
 * Switches the hints of a scrolling table, with one-time setup on the first state update and a
 * fade on every update. When the mediator announces that the interface is leaving, the arrows fade
 * out and the finish tape is deactivated.
 */
#include "game/view/table/ScrollTable.h"

#include "engine/schema/Schema.h"
#include "game/IGameMediator.h"
#include "game/view/hud/FinishTape.h"
#include "game/view/table/FadeArea.h"

namespace ottra::game {

void ScrollTable::Describe(Schema<ScrollTable>& schema) {
    schema.Required("arrows", &ScrollTable::_arrows);
    schema.Required("path", &ScrollTable::_path);
    schema.Required("finishTape", &ScrollTable::_finishTape);
    schema.Required("field", &ScrollTable::_field);
}

void ScrollTable::OnStart() {
    // Without a mediator the hints still work, but nothing takes them away with the interface.
    if (auto mediator = DI::Get<IGameMediator>()) {
        mediator->OnUIDisappear().Subscribe(this, &ScrollTable::OnUIDisappear);
    }
}

void ScrollTable::UpdateState(bool isShowArrows, float time) {
    if (!_isInit) {
        _isInit = true;
        _finishTape->Activate(*_field);
        // FadeTo starts from the current alpha, so a first call with false makes the arrows fade
        // from 1 to 0.
        _arrows->SetAlpha(1);
        _path->Object().SetActive(true);
        _path->Show(PATH_SHOW_TIME);
    }
    const float alpha = isShowArrows ? 1.0f : 0.0f;
    _arrows->FadeTo(alpha, time);
    _path->FadeTo(alpha, time);
}

void ScrollTable::OnUIDisappear() {
    _arrows->Hide(FADE_TIME);
    _finishTape->Deactivate();
}

}  // namespace ottra::game
