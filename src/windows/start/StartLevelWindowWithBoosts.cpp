/*
 * Runs the start popup that lets the player pick boosts and slide a panel between two sets of
 * texts. A single number, _curScrollDelta, describes the slide: 0 is the resting state and 1 is
 * fully up, and UpdateScroll derives every position, scale and opacity from it. Play goes through
 * the advert step and then collects the chosen toggles, which are sent to the opener with the PLAY
 * result.
 */
#include "windows/start/StartLevelWindowWithBoosts.h"

#include <utility>

#include "base/Text.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Image.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/strings/StringManager.h"
#include "windows/Popup.h"
#include "windows/start/BoostToggle.h"
#include "windows/start/LevelStartInfo.h"
#include "windows/start/StartAdvert.h"

namespace ottra::windows {
namespace {

constexpr float FOLDED_SCALE = 0.4f;  ///< Of the texts that make way while the panel moves.

// Opacity is set on each graphic found under the text's object, while the scale is set once on its
// transform.
void SetPresence(const Ref<Transform>& text, float alpha, float scale) {
    text->SetLocalScale(scale);
    for (const auto& graphic : text->Object().GetComponentsInChildren<Graphic>()) {
        graphic->SetAlpha(alpha);
    }
}

}  // namespace

void StartLevelWindowWithBoosts::Describe(Schema<StartLevelWindowWithBoosts>& schema) {
    schema.Required("stars", &StartLevelWindowWithBoosts::_stars);
    schema.Required("levelNum", &StartLevelWindowWithBoosts::_levelNum);
    schema.Required("upText", &StartLevelWindowWithBoosts::_upText);
    schema.Required("downTexts", &StartLevelWindowWithBoosts::_downTexts);
    schema.Required("scroll", &StartLevelWindowWithBoosts::_scroll);
    schema.Required("scrollUpMarker", &StartLevelWindowWithBoosts::_scrollUpMarker);
    schema.Required("scrollBtnImg", &StartLevelWindowWithBoosts::_scrollBtnImg);
    schema.Required("infoSprite", &StartLevelWindowWithBoosts::_infoSprite);
    schema.Required("downSprite", &StartLevelWindowWithBoosts::_downSprite);
    schema.Required("boostCut", &StartLevelWindowWithBoosts::_boostCut);
    schema.Required("boostWindMill", &StartLevelWindowWithBoosts::_boostWindMill);
    schema.Required("boostWildCards", &StartLevelWindowWithBoosts::_boostWildCards);
    schema.Required("costObj", &StartLevelWindowWithBoosts::_costObj);
    schema.Required("costText", &StartLevelWindowWithBoosts::_costText);
    schema.Required("freeText", &StartLevelWindowWithBoosts::_freeText);
    schema.Handler("OnPlayClick", &StartLevelWindowWithBoosts::OnPlayClick);
    schema.Handler("OnCancelClick", &StartLevelWindowWithBoosts::OnCancelClick);
    schema.Handler("OnScrollClick", &StartLevelWindowWithBoosts::OnScrollClick);
}

void StartLevelWindowWithBoosts::Create(int levelNum, int cost, int freeRounds, dOnComplete clbk) {
    OpenPopup<StartLevelWindowWithBoosts>("StartLevelWindowWithBoosts", &StartLevelWindowWithBoosts::Init, levelNum,
                                          cost, freeRounds, std::move(clbk));
}

void StartLevelWindowWithBoosts::Init(int levelNum, int cost, int freeRounds, dOnComplete clbk) {
    _cost = cost;
    _freeRounds = freeRounds;
    _clbk = std::move(clbk);
    _levelNum->SetText(ReplaceAll(GetString("WND_SLW_CAPTION_1"), "[lvl_num]", std::to_string(levelNum)));
    // Puts the panel in its resting state without animation and sets the value from which the
    // first slide starts.
    UpdateScroll(0);
    ColourEarnedStars(_stars, EarnedStars(levelNum));
    ShowEntryPrice(cost, freeRounds, _costObj, _costText, _freeText);
}

// The two sets of texts cross over: as one fades and shrinks, the other appears and grows. At 0
// the upper text is full and the lower ones are invisible at scale 0.4; at 0.5 both have opacity
// 0.5 and scale 0.7; at 1 the roles are swapped.
void StartLevelWindowWithBoosts::UpdateScroll(float delta) {
    _curScrollDelta = delta;
    SetPresence(_upText, 1 - delta, 1 + (FOLDED_SCALE - 1) * delta);
    for (const auto& text : _downTexts) {
        SetPresence(text, delta, FOLDED_SCALE + (1 - FOLDED_SCALE) * delta);
    }
    // The panel rests at its local origin, so scaling the marker's position moves it in a straight
    // line: halfway at 0.5, on the marker at 1.
    _scroll->SetLocalPosition(_scrollUpMarker->LocalPosition() * delta);
}

void StartLevelWindowWithBoosts::OnScrollClick() {
    // The target flips at once, before the panel has moved, so the button's sprite matches where
    // the panel is heading.
    _isScrollUp = !_isScrollUp;
    _scrollBtnImg->SetSprite(_isScrollUp ? _downSprite : _infoSprite);
    // Starting from the current value and not from 0 or 1 keeps a tap during a slide from making
    // the panel jump: tapped at 0.3 on the way up, it goes back down from 0.3.
    _scrollInterp.Interpolate<float>(
        _curScrollDelta, _isScrollUp ? 1.0f : 0.0f, SCROLL_TIME, [this](float delta) { UpdateScroll(delta); }, {},
        INTERPOLATE_TYPE_SIN_DECEL);
}

void StartLevelWindowWithBoosts::OnPlayClick() {
    if (std::exchange(_isStarting, true)) {
        return;
    }
    // An entry that cannot be paid skips the advert, yet PlayClick still runs and answers PLAY.
    StartLevelAfterAdvert(*this, CanPayEntry(_cost, _freeRounds), [this] { PlayClick(true); });
}

void StartLevelWindowWithBoosts::PlayClick(bool /*isSuccess*/) {
    std::vector<model::eBoost> boosts;
    // The toggles are read only now, after any advert, and in this fixed order. With none chosen
    // the opener gets an empty list.
    for (const auto& toggle : {_boostCut, _boostWindMill, _boostWildCards}) {
        if (toggle->IsSelected()) {
            boosts.push_back(toggle->BoostType());
        }
    }
    CloseAndAnswer(*this, _clbk, eResult::PLAY, std::move(boosts));
}

void StartLevelWindowWithBoosts::OnCancelClick() {
    CloseAndAnswer(*this, _clbk, eResult::CANCEL, {});
}

}  // namespace ottra::windows
