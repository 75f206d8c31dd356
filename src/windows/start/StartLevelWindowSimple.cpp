/*
 * Runs the plain start popup, from filling its view to answering its opener. Init stores the price
 * and the free rounds because they are needed again when Play is pressed. That press goes through
 * StartLevelAfterAdvert, which may play an advert first, and then PlayClick closes the popup with
 * PLAY.
 */
#include "windows/start/StartLevelWindowSimple.h"

#include <algorithm>
#include <utility>

#include "base/Numbers.h"
#include "engine/draw/Image.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "windows/Popup.h"
#include "windows/start/LevelStartInfo.h"
#include "windows/start/StartAdvert.h"

namespace ottra::windows {

void StartLevelWindowSimple::Describe(Schema<StartLevelWindowSimple>& schema) {
    schema.Required("stars", &StartLevelWindowSimple::_stars);
    schema.Required("levelNum", &StartLevelWindowSimple::_levelNum);
    schema.Required("text", &StartLevelWindowSimple::_text);
    schema.Required("costObj", &StartLevelWindowSimple::_costObj);
    schema.Required("costText", &StartLevelWindowSimple::_costText);
    schema.Required("freeText", &StartLevelWindowSimple::_freeText);
    schema.Handler("OnPlayClick", &StartLevelWindowSimple::OnPlayClick);
    schema.Handler("OnCancelClick", &StartLevelWindowSimple::OnCancelClick);
}

void StartLevelWindowSimple::Create(int levelNum, std::string text, int cost, int freeRounds,
                                    std::function<void(eResult)> clbk) {
    OpenPopup<StartLevelWindowSimple>("StartLevelWindowSimple", &StartLevelWindowSimple::Init, levelNum,
                                      std::move(text), cost, freeRounds, std::move(clbk));
}

void StartLevelWindowSimple::Init(int levelNum, std::string text, int cost, int freeRounds,
                                  std::function<void(eResult)> clbk) {
    _cost = cost;
    _freeRounds = freeRounds;
    _clbk = std::move(clbk);
    _levelNum->SetText(std::to_string(levelNum));
    _text->SetText(text);
    const int stars = EarnedStars(levelNum);
    // Stars are only switched on here; the rest stay as the layout has them. The smaller of the
    // two counts bounds the loop, so 2 earned stars light the first two images, and a star count
    // above the number of images cannot run past the list.
    for (int i = 0; i < std::min(stars, Count(_stars)); ++i) {
        _stars[i]->Object().SetActive(true);
    }
    ShowEntryPrice(cost, freeRounds, _costObj, _costText, _freeText);
}

void StartLevelWindowSimple::OnPlayClick() {
    // The flag is not cleared again, so one popup starts its level at most once.
    if (std::exchange(_isStarting, true)) {
        return;
    }
    // Payment is checked at the press, against the coins held then. If the player cannot pay, the
    // advert is skipped but PLAY is still answered, so the opener must not take PLAY as proof that
    // the entry can be paid.
    StartLevelAfterAdvert(*this, CanPayEntry(_cost, _freeRounds), [this] { PlayClick(true); });
}

void StartLevelWindowSimple::PlayClick(bool /*isSuccess*/) {
    CloseAndAnswer(*this, _clbk, eResult::PLAY);
}

void StartLevelWindowSimple::OnCancelClick() {
    CloseAndAnswer(*this, _clbk, eResult::CANCEL);
}

}  // namespace ottra::windows
