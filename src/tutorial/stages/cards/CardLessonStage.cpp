/*
 * Shows a card lesson once the level start is complete, and supplies the pieces from which lessons
 * with more steps build their own showing. OnShow finds the target, creates the overlay at its
 * interface position and pins each element to its anchors; one routine then moves the pinned
 * elements every frame while another waits for the closing tap. The list of pins is the state they
 * share, and StartFollowing empties it, so it has to run before the first Pin.
 */
#include "tutorial/stages/cards/CardLessonStage.h"

#include "base/Assert.h"
#include "engine/input/Input.h"
#include "game/IGameMediator.h"
#include "game/view/cards/IBloodsuckerView.h"
#include "game/view/cards/ICard.h"
#include "game/view/cards/ICardBloodsucker.h"
#include "game/view/places/IField.h"
#include "tutorial/player/ITutorialPlayer.h"
#include "ui/screen/CoordConverter.h"

namespace ottra::tutorial {

void CardLessonStage::OnInit() {
    if (!_gameMediator) {
        return;
    }
    _gameMediator->OnLevelStartComplete().Subscribe(this, [this] { ToShow(); });
}

void CardLessonStage::OnDestroy() {
    if (_gameMediator) {
        _gameMediator->OnLevelStartComplete().Unsubscribe(this);
    }
}

// The attachment wins when both are set, as it may stand away from its card's centre. An anchor
// with neither gives the zero vector.
Vec2 CardAnchor::TablePos() const {
    if (attachment) {
        return attachment->Pos();
    }
    return card ? card->Pos() : Vec2{};
}

void CardLessonStage::StartFollowing(ITutorialPlayer& player) {
    // Pins left from an earlier showing are dropped before the routine can move them.
    _pins.clear();
    player.StartRoutine(FollowPins());
}

void CardLessonStage::OnShow(Ref<ITutorialPlayer> player) {
    StartFollowing(*player);
    if (std::holds_alternative<std::monostate>(_lesson.target.what)) {
        player->CreateHintText(_lesson.hint, std::nullopt, _lesson.hintScale);
    } else {
        // A target that was not found comes back as an empty anchor; the hint is still shown, at
        // the converted zero point, and the lesson can still be closed.
        const CardAnchor target = FindTarget(_lesson.target);
        if (_lesson.isDarkArea) {
            Pin(player->CreateBlackArea(ToInterface({target}), eScalePlace::FREE), {target});
        }
        Pin(player->CreateHintText(_lesson.hint, ToInterface({target}), _lesson.hintScale), {target});
    }
    player->StartRoutine(CloseOnTap());
}

void CardLessonStage::Pin(const Ref<IElement>& element, std::vector<CardAnchor> anchors) {
    // A null element is not pinned.
    if (element) {
        _pins.push_back({element, std::move(anchors)});
    }
}

Vec2 CardLessonStage::ToInterface(const std::vector<CardAnchor>& anchors) const {
    Vec2 sum{};
    for (const CardAnchor& anchor : anchors) {
        // Each anchor is converted first and the results are averaged: interface points (100, 0)
        // and (300, 40) give (200, 20).
        sum += _coordConverter->MainToUI(anchor.TablePos());
    }
    // An empty list returns zero rather than dividing by zero.
    return anchors.empty() ? sum : sum / static_cast<float>(anchors.size());
}

Routine CardLessonStage::FollowPins() {
    while (true) {
        // Waits first because the elements were created at their right positions already.
        co_await NextFrame{};
        for (const PinnedElement& pin : _pins) {
            if (pin.element) {
                pin.element->SetPos(ToInterface(pin.anchors));
            }
        }
    }
}

game::IField& CardLessonStage::Field() const {
    return *_field;
}

CardAnchor CardLessonStage::FindTarget(const CardLessonTarget& target) const {
    if (const auto* card = std::get_if<CardLessonTarget::Card>(&target.what)) {
        for (const Ref<game::view::ICard>& view : Field().FindCardsByType(card->type)) {
            if (view && (!card->isFaceUpOnly || IsFaceUp(*view))) {
                return {view, nullptr};
            }
        }
    } else if (const auto* attachment = std::get_if<CardLessonTarget::Attachment>(&target.what)) {
        for (const Ref<game::view::ICard>& view : Field().FindCardsByBloodsucker(attachment->type)) {
            if (!view || !IsFaceUp(*view)) {
                continue;
            }
            // The card's type alone is not enough, since the anchor needs the attachment itself; a
            // card that cannot hand it over is passed by.
            const auto carrier = view.As<game::view::ICardBloodsucker>();
            if (const auto bloodsucker = carrier ? carrier->TryGetBloodsucker(attachment->type) : nullptr) {
                return {view, bloodsucker};
            }
        }
    }
    ReportNotFound();
    return {};
}

void CardLessonStage::ReportNotFound() const {
    Assert::Check(false, "Not found card for tutorial {0}", ToString(_lesson.id));
}

Routine CardLessonStage::CloseOnTap() {
    // The lock's name is passed only for lessons that shut input out; the others pass none and
    // just wait for the delay.
    return TapToClose(_lesson.tapDelay,
                      _lesson.isInputLocked ? std::optional<std::string>(_lesson.name) : std::nullopt);
}

Routine CardLessonStage::WaitForTapAfterLock() {
    // The lock is the routine's, so that it goes with the overlay if the scene ends first.
    co_await LockedWait(_lesson.name, _lesson.tapDelay);
    // Presses are looked for only after the wait, so one made during it does not count.
    while (!Input::WasMousePressed()) {
        co_await NextFrame{};
    }
}

bool CardLessonStage::IsFaceUp(const game::view::ICard& card) {
    return !card.IsShirt();
}

}  // namespace ottra::tutorial
