/*
 * Follows the group of cards picked on the table and applies one command to the whole of it. The
 * table's two multidragger events open and close the group: between them _cards holds the cards,
 * and outside them it is empty and the panel is hidden. While a group is open, position events
 * from its cards and update events from the level lead to OnUpdateCards, which rewrites the count
 * and the centre. The buttons work on _cards and do nothing without cards; remove and duplicate
 * first close the group, while the others change the cards in place. Init has to come before the
 * group events can arrive, and OnDestroy undoes its subscriptions.
 */
#include "editor/level/GroupEditPanel.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>

#include "editor/level/EditorTable.h"
#include "editor/level/TextFields.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "engine/widgets/TextInput.h"

namespace ottra::editor::level {

void GroupEditPanel::Describe(Schema<GroupEditPanel>& schema) {
    schema.Required("translateXInput", &GroupEditPanel::_translateXInput);
    schema.Required("translateYInput", &GroupEditPanel::_translateYInput);
    schema.Required("rotateInput", &GroupEditPanel::_rotateInput);
    schema.Required("selectedText", &GroupEditPanel::_selectedText);
    schema.Required("cPosText", &GroupEditPanel::_cPosText);
    schema.Handler("OnRemoveBtn", &GroupEditPanel::OnRemoveBtn);
    schema.Handler("OnDuplicateBtn", &GroupEditPanel::OnDuplicateBtn);
    schema.Handler("OnMirrorXBtn", &GroupEditPanel::OnMirrorXBtn);
    schema.Handler("OnMirrorYBtn", &GroupEditPanel::OnMirrorYBtn);
    schema.Handler("OnTranslateXBtn", &GroupEditPanel::OnTranslateXBtn);
    schema.Handler("OnTranslateYBtn", &GroupEditPanel::OnTranslateYBtn);
    schema.Handler("OnRotateBtn", &GroupEditPanel::OnRotateBtn);
}

// Subscribes to the level for edits and removed cards, and to the table for the group's start and
// end. The panel then hides itself, since no group has been announced to it yet.
void GroupEditPanel::Init(std::shared_ptr<ILevelEditor> level, Ref<EditorTable> editorTable) {
    _level = std::move(level);
    _editorTable = std::move(editorTable);
    _level->OnUpdate().Subscribe(this, &GroupEditPanel::OnUpdateCards);
    _level->OnRemoveCard().Subscribe(this, &GroupEditPanel::OnRemoveCard);
    _editorTable->OnCreateMultidragger().Subscribe(this, &GroupEditPanel::OnCreateMultidragger);
    _editorTable->OnRemoveMultidragger().Subscribe(this, &GroupEditPanel::OnRemoveMultidragger);
    Object().SetActive(false);
}

void GroupEditPanel::OnDestroy() {
    // The document outlives the scene: every subscription ends here.
    if (_level) {
        _level->OnUpdate().Unsubscribe(this);
        _level->OnRemoveCard().Unsubscribe(this);
    }
    if (_editorTable) {
        _editorTable->OnCreateMultidragger().Unsubscribe(this);
        _editorTable->OnRemoveMultidragger().Unsubscribe(this);
    }
    // Drops the position subscriptions on the cards of a group that is still open; without a group
    // the call returns at once.
    OnRemoveMultidragger();
}

void GroupEditPanel::OnCreateMultidragger(const std::vector<CardPtr>& cards) {
    _cards = cards;
    for (const CardPtr& card : *_cards) {
        card->OnUpdatePosition().Subscribe(this, &GroupEditPanel::OnUpdateCards);
    }
    // The labels are filled before the panel is shown, so it does not come up with the numbers of
    // the previous group.
    OnUpdateCards();
    Object().SetActive(true);
}

void GroupEditPanel::OnRemoveMultidragger() {
    if (!_cards) {
        return;
    }
    for (const CardPtr& card : *_cards) {
        card->OnUpdatePosition().Unsubscribe(this);
    }
    _cards.reset();
    // OnDestroy also comes through here, when the panel's object may already be destroyed and must
    // not be switched.
    if (!Object().IsDestroyed()) {
        Object().SetActive(false);
    }
}

// The level reports removed cards whether or not they are in the group; erasing one that is not
// there changes nothing. Removing the last card leaves _cards set but empty, which is why the
// commands ask HasCards and not just whether _cards is set.
void GroupEditPanel::OnRemoveCard(const CardPtr& card) {
    if (!_cards) {
        return;
    }
    card->OnUpdatePosition().Unsubscribe(this);
    std::erase(*_cards, card);
}

void GroupEditPanel::OnUpdateCards() {
    if (!_cards) {
        return;
    }
    const Vec2 centre = GetCPos();
    _selectedText->SetText(fmt::format("Selected: {}", _cards->size()));
    // The mean of many positions carries rounding noise, such as 3e-06 for 0: two decimals are all a layout needs.
    const auto shown = [](float value) { return std::round(value * 100) / 100 + 0.0f; };
    // Adding 0.0f above turns -0 into 0: a centre at -0.001 rounds to -0 and is shown as 0.
    _cPosText->SetText(fmt::format("CPos: {}, {}", shown(centre.x), shown(centre.y)));
}

// Cards at (0, 0) and (100, 50) give (50, 25). The early return keeps an emptied group from
// dividing by zero.
Vec2 GroupEditPanel::GetCPos() const {
    if (!HasCards()) {
        return {};
    }
    Vec2 sum{};
    for (const CardPtr& card : *_cards) {
        sum = sum + Vec2(card->PosX(), card->PosY());
    }
    return sum / static_cast<float>(_cards->size());
}

// Shifts the angle by 180, takes the remainder by 360 and shifts back: 190 leaves 10 and gives
// -170, while -190 leaves -10 and gives 170.
float GroupEditPanel::NormalizeAngle(float angle) {
    // By remainder rather than by steps, so that a huge angle takes no longer than a small one.
    const double a = angle;
    if (a > 180) {
        const double rest = std::fmod(a - 180, 360);
        // A remainder of 0 means a whole number of turns past 180. Without this case 540 would
        // come out as -180.
        return static_cast<float>(rest == 0 ? 180 : rest - 180);
    }
    if (a < -180) {
        const double rest = std::fmod(a + 180, 360);
        return static_cast<float>(rest == 0 ? -180 : rest + 180);
    }
    return angle + 0.0f;  // A mirrored 0 is 0, not -0.
}

// Text that does not parse still yields a usable number, so the caller carries on with a move or
// turn by 0.
float GroupEditPanel::TypedOrZero(TextInput& input) {
    if (const std::optional<float> value = fields::ParseFloat(input.Text())) {
        return *value;
    }
    input.SetText("Error");
    return 0;
}

void GroupEditPanel::OnRemoveBtn() {
    if (!HasCards()) {
        return;
    }
    // A copy, because OnRemoveMultidragger resets _cards and OnRemoveCard erases from it. The
    // copied pointers also keep the cards alive through the loop.
    const std::vector<CardPtr> cards = *_cards;
    _editorTable->RemoveMultidragger();
    for (const CardPtr& card : cards) {
        _level->RemoveCard(*card);
    }
}

void GroupEditPanel::OnDuplicateBtn() {
    if (!HasCards()) {
        return;
    }
    std::vector<CardPtr> cards = *_cards;
    _editorTable->RemoveMultidragger();
    // Copies are made in rising OrderInLayer, whatever order the group held the cards in.
    std::ranges::sort(cards, {}, [](const CardPtr& card) { return card->OrderInLayer(); });
    std::vector<const ICardEditor*> copies;
    for (const CardPtr& card : cards) {
        const CardPtr copy = _level->DuplicateCard(*card);
        copy->SetPosX(copy->PosX() + DUPLICATE_OFFSET_X);
        copy->SetPosY(copy->PosY() + DUPLICATE_OFFSET_Y);
        copies.push_back(copy.get());
    }
    // The copies become the new group, so the next command acts on them and not on the originals.
    // The filter holds bare addresses and only compares them; it does not read through them.
    _editorTable->CreateMultidragger(
        [copies](const ICardEditor& card) { return std::ranges::find(copies, &card) != copies.end(); });
}

void GroupEditPanel::OnMirrorXBtn() {
    if (!HasCards()) {
        return;
    }
    // Both ends are taken before any card moves, since the loop changes the positions they come
    // from. Each card goes to low + high - x: cards at 10, 20 and 50 go to 50, 40 and 10, so the
    // group keeps its extent.
    const auto [low, high] = std::ranges::minmax(*_cards | std::views::transform(&ICardEditor::PosX));
    // The loop walks a copy, so a handler that changes _cards during a setter cannot invalidate
    // the iteration.
    for (const CardPtr& card : std::vector(*_cards)) {
        card->SetPosX(high - (card->PosX() - low));
        card->SetRot(NormalizeAngle(-card->Rot()));
    }
}

void GroupEditPanel::OnMirrorYBtn() {
    if (!HasCards()) {
        return;
    }
    const auto [low, high] = std::ranges::minmax(*_cards | std::views::transform(&ICardEditor::PosY));
    for (const CardPtr& card : std::vector(*_cards)) {
        card->SetPosY(high - (card->PosY() - low));
        // The angle is negated just as in the X mirror: for a shape that looks the same after a
        // half turn, both reflections give the same slant.
        card->SetRot(NormalizeAngle(-card->Rot()));
    }
}

void GroupEditPanel::OnTranslateXBtn() {
    if (!HasCards()) {
        return;
    }
    const float d = TypedOrZero(*_translateXInput);
    // All sums are tested before the first card moves, so the group moves as a whole or not at
    // all. An infinite d fails here too.
    if (!std::ranges::all_of(*_cards, [d](const CardPtr& card) { return std::isfinite(card->PosX() + d); })) {
        _translateXInput->SetText("Error");
        return;
    }
    for (const CardPtr& card : std::vector(*_cards)) {
        card->SetPosX(card->PosX() + d);
    }
}

void GroupEditPanel::OnTranslateYBtn() {
    if (!HasCards()) {
        return;
    }
    const float d = TypedOrZero(*_translateYInput);
    if (!std::ranges::all_of(*_cards, [d](const CardPtr& card) { return std::isfinite(card->PosY() + d); })) {
        _translateYInput->SetText("Error");
        return;
    }
    for (const CardPtr& card : std::vector(*_cards)) {
        card->SetPosY(card->PosY() + d);
    }
}

// Turns the cards about their mean position and adds the same angle to each card's own. With cards
// at (0, 0) and (100, 0) and 90 typed, the centre is (50, 0) and the cards go to about (50, -50)
// and (50, 50).
void GroupEditPanel::OnRotateBtn() {
    if (!HasCards()) {
        return;
    }
    const float degrees = TypedOrZero(*_rotateInput);
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    const Vec2 c = GetCPos();
    struct Place {
        CardPtr card;
        float x, y, rot;
    };
    // The results are collected first and applied later, so one bad value can stop the turn before
    // any card has changed.
    std::vector<Place> places;
    for (const CardPtr& card : *_cards) {
        const float dx = card->PosX() - c.x;
        const float dy = card->PosY() - c.y;
        places.push_back({card, c.x + dx * cos - dy * sin, c.y + dx * sin + dy * cos, card->Rot() + degrees});
    }
    // The angle is tested before NormalizeAngle sees it, because the remainder of an infinite
    // number is not a number.
    if (!std::ranges::all_of(places, [](const Place& place) {
            return std::isfinite(place.x) && std::isfinite(place.y) && std::isfinite(place.rot);
        })) {
        _rotateInput->SetText("Error");
        return;
    }
    for (const Place& place : places) {
        place.card->SetPosX(place.x);
        place.card->SetPosY(place.y);
        place.card->SetRot(NormalizeAngle(place.rot));
    }
}

}  // namespace ottra::editor::level
