/*
 * Keeps the buy button in line with the museum and the player's pearls, and animates the hint
 * beside it. The button's state is not polled: it is worked out at the start and whenever
 * UpdateBtn is called, so whoever changes the purchases or the room has to call it.
 */
#include "museum/scene/MuseumSceneBuyBtn.h"

#include <cmath>
#include <string>

#include "engine/Time.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"

namespace ottra::museum {

void MuseumSceneBuyBtn::Describe(Schema<MuseumSceneBuyBtn>& schema) {
    schema.Field("tutorialCanvasGroup", &MuseumSceneBuyBtn::_tutorialCanvasGroup);
    schema.Field("tutorial", &MuseumSceneBuyBtn::_tutorial);
    schema.Field("tutorialArrow", &MuseumSceneBuyBtn::_tutorialArrow);
    schema.Field("tutorialArrowPoint1", &MuseumSceneBuyBtn::_tutorialArrowPoint1);
    schema.Field("tutorialArrowPoint2", &MuseumSceneBuyBtn::_tutorialArrowPoint2);
    schema.Required("itemsCount", &MuseumSceneBuyBtn::_itemsCount);
    schema.Required("itemsCountPanel", &MuseumSceneBuyBtn::_itemsCountPanel);
    schema.Required("btnActive", &MuseumSceneBuyBtn::_btnActive);
    schema.Required("btnUnactive", &MuseumSceneBuyBtn::_btnUnactive);
}

void MuseumSceneBuyBtn::OnStart() {
    UpdateBtn();
}

void MuseumSceneBuyBtn::UpdateBtn() {
    const bool isAnyLeft = !_museumManager->CanShowItems().empty();
    _btnActive->SetActive(isAnyLeft);
    _btnUnactive->SetActive(!isAnyLeft);
    if (!isAnyLeft) {
        _itemsCountPanel->SetActive(false);
        return;
    }
    const int pearls = _virtualGoodsManager->Pearls().Value();
    int affordable = 0;
    // Each price is compared with the whole balance, not with what earlier items would leave. With
    // 100 pearls and prices of 50, 100 and 150 the badge shows 2, though only one of the two can
    // be paid for.
    for (const auto& item : _museumManager->CanBuyItems()) {
        if (item->Cost() <= pearls) {
            ++affordable;
        }
    }
    _itemsCount->SetText(std::to_string(affordable));
    _itemsCountPanel->SetActive(affordable > 0);
}

void MuseumSceneBuyBtn::OnFrame() {
    _lifeTime += Time::Delta();
    if (!_tutorialArrow || !_tutorialArrowPoint1 || !_tutorialArrowPoint2) {
        return;
    }
    // Brings the sine from -1..1 into 0..1, so the arrow stays between its two points: -1 gives 0,
    // 0 gives 0.5 and 1 gives 1. A full swing takes about 1.4 seconds.
    const float t = (std::sin(ARROW_SPEED * _lifeTime) + 1) / 2;
    _tutorialArrow->SetLocalPosition(
        LerpUnclamped(_tutorialArrowPoint1->LocalPosition(), _tutorialArrowPoint2->LocalPosition(), t));
}

void MuseumSceneBuyBtn::HideTutorial(float time) {
    if (!_tutorial) {
        return;
    }
    // Starts from the present alpha, so hiding a hint that is still fading in does not make it
    // jump to full first.
    const float from = _tutorialCanvasGroup ? _tutorialCanvasGroup->Alpha() : 1.0f;
    _hintFade.Interpolate<float>(
        from, 0.0f, time, [this](float alpha) { SetHintAlpha(alpha); }, [this] { _tutorial->SetActive(false); });
}

void MuseumSceneBuyBtn::ShowTutorial(float time) {
    if (!_tutorial) {
        return;
    }
    // Has to be active before the fade, as HideTutorial leaves the object switched off.
    _tutorial->SetActive(true);
    _hintFade.Interpolate<float>(0.0f, 1.0f, time, [this](float alpha) { SetHintAlpha(alpha); });
}

void MuseumSceneBuyBtn::SetHintAlpha(float alpha) {
    if (_tutorialCanvasGroup) {
        _tutorialCanvasGroup->SetAlpha(alpha);
    }
}

}  // namespace ottra::museum
