/*
 * Shows a page of rules that the player moves through by buttons, one view at a time. Both buttons
 * go through ScrollBy, which asks ScrollTarget where to stop and glides there.
 */
#include "windows/system/GameRulesWindow.h"

#include <algorithm>
#include <string>

#include "base/Text.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "windows/Popup.h"

namespace ottra::windows {

void GameRulesWindow::Describe(Schema<GameRulesWindow>& schema) {
    schema.Required("scrollRect", &GameRulesWindow::_scrollRect);
    schema.Required("text3", &GameRulesWindow::_text3);
    schema.Handler("OnScrollUpClick", &GameRulesWindow::OnScrollUpClick);
    schema.Handler("OnScrollDownClick", &GameRulesWindow::OnScrollDownClick);
    schema.Handler("OnExitClick", &GameRulesWindow::OnExitClick);
}

void GameRulesWindow::Create(std::function<void(eResult)> clbk) {
    OpenPopup<GameRulesWindow>("GameRulesWindow", &GameRulesWindow::Init, std::move(clbk));
}

// Positions run over the content's height. A view of 500 on content of 2000 gives a step of 0.25,
// so going up from 0.9 stops at 1, not 1.15. Empty content gives a step of 1, which avoids a
// division by zero.
float GameRulesWindow::ScrollTarget(float position, float viewportHeight, float contentHeight, int pages) {
    const float step = contentHeight > 0 ? viewportHeight / contentHeight : 1;
    return std::clamp(position + static_cast<float>(pages) * step, 0.0f, 1.0f);
}

void GameRulesWindow::Init(std::function<void(eResult)> clbk) {
    _clbk = std::move(clbk);
    if (_config) {
        const int comboStart = _config->LevelGlobal().ComboStartWith();
        // The label's own text is the template, so "[n]" is there to replace only the first time.
        _text3->SetText(ReplaceAll(_text3->Text(), "[n]", std::to_string(comboStart)));
    }
}

void GameRulesWindow::OnScrollUpClick() {
    ScrollBy(1);
}

void GameRulesWindow::OnScrollDownClick() {
    ScrollBy(-1);
}

void GameRulesWindow::ScrollBy(int pages) {
    const float position = _scrollRect->VerticalPosition();
    const float target =
        ScrollTarget(position, _scrollRect->Viewport().Size().y, _scrollRect->Content().Size().y, pages);
    // Stops a fling still under way, which would otherwise pull against the glide.
    _scrollRect->StopMovement();
    const Ref<ScrollView> scroll = _scrollRect;
    _scroll.Interpolate<float>(
        position, target, SCROLL_TIME, [scroll](float value) { scroll->SetVerticalPosition(value); }, {},
        INTERPOLATE_TYPE_SIN_DECEL);
}

void GameRulesWindow::OnExitClick() {
    CloseAndAnswer(*this, _clbk, eResult::EXIT);
}

}  // namespace ottra::windows
