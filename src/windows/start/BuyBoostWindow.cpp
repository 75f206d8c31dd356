/*
 * Fills the boost offer popup and turns its two buttons into answers. Create hands its arguments
 * to Init through OpenPopup; Init keeps the callback and sets up the view, and either click then
 * closes the popup with its result. No coins or stock change here.
 */
#include "windows/start/BuyBoostWindow.h"

#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/strings/NumberFormat.h"
#include "ui/strings/StringManager.h"
#include "windows/Popup.h"

namespace ottra::windows {

void BuyBoostWindow::Describe(Schema<BuyBoostWindow>& schema) {
    schema.Required("boostCut", &BuyBoostWindow::_boostCut);
    schema.Required("boostWindMill", &BuyBoostWindow::_boostWindMill);
    schema.Required("boostWildCards", &BuyBoostWindow::_boostWildCards);
    schema.Required("caption", &BuyBoostWindow::_caption);
    schema.Required("costText", &BuyBoostWindow::_costText);
    schema.Handler("OnBuyClick", &BuyBoostWindow::OnBuyClick);
    schema.Handler("OnCancelClick", &BuyBoostWindow::OnCancelClick);
}

void BuyBoostWindow::Create(model::eBoost boost, int cost, std::function<void(eResult)> clbk) {
    OpenPopup<BuyBoostWindow>("BuyBoostWindow", &BuyBoostWindow::Init, boost, cost, std::move(clbk));
}

void BuyBoostWindow::Init(model::eBoost boost, int cost, std::function<void(eResult)> clbk) {
    _clbk = std::move(clbk);
    // The layout holds a picture for each boost type; comparing all three with `boost` leaves just
    // the matching one on.
    _boostCut->SetActive(boost == model::eBoost::CUT);
    _boostWindMill->SetActive(boost == model::eBoost::WIND_MILL);
    _boostWildCards->SetActive(boost == model::eBoost::WILD_CARDS);
    _costText->SetText(StringUtils::GetThousandValue(cost));
    // The text id ends in the boost's name as ToString gives it, so a new boost type needs its own
    // string under this prefix.
    _caption->SetText(GetString("WND_BBW_CAPTION_" + ToString(boost)));
}

void BuyBoostWindow::OnBuyClick() {
    CloseAndAnswer(*this, _clbk, eResult::BUY);
}

void BuyBoostWindow::OnCancelClick() {
    CloseAndAnswer(*this, _clbk, eResult::CANCEL);
}

}  // namespace ottra::windows
