#include "tutorial/stages/cards/CardLessonStage.h"

#include "base/Assert.h"
#include "engine/input/Input.h"
#include "game/IGameMediator.h"
#include "game/view/cards/ICard.h"
#include "game/view/cards/IBloodsuckerView.h"
#include "game/view/cards/ICardBloodsucker.h"
#include "game/view/places/IField.h"
#include "tutorial/TutorialInputLock.h"
#include "tutorial/player/ITutorialPlayer.h"
#include "ui/screen/CoordConverter.h"

namespace ottra::tutorial {

void CardLessonStage::OnInit() {
    _gameMediator->OnLevelStartComplete().Subscribe(this, [this] { ToShow(); });
}

void CardLessonStage::OnDestroy() {
    if (_gameMediator) {
        _gameMediator->OnLevelStartComplete().Unsubscribe(this);
    }
}

void CardLessonStage::OnShow(Ref<ITutorialPlayer> player) {
    const bool hasTarget = !std::holds_alternative<std::monostate>(_lesson.target.what);
    const std::optional<Vec2> target =
        hasTarget ? std::optional<Vec2>(FindTarget(_lesson.target)) : std::optional<Vec2>();
    if (_lesson.isDarkArea) {
        player->CreateBlackArea(target, eScalePlace::FREE);
    }
    player->CreateHintText(_lesson.hint, target, eScalePlace::FREE);
    player->StartRoutine(CloseOnTap(_lesson.tapDelay, _lesson.isInputLocked));
}

game::IField& CardLessonStage::Field() const {
    return *_field;
}

Vec2 CardLessonStage::ToInterface(Vec2 tablePos) const {
    return _coordConverter->MainToUI(tablePos);
}

Vec2 CardLessonStage::FindTarget(const CardLessonTarget& target) const {
    if (const auto* card = std::get_if<CardLessonTarget::Card>(&target.what)) {
        for (const Ref<game::view::ICard>& view : Field().FindCardsByType(card->type)) {
            if (view && (!card->isFaceUpOnly || IsFaceUp(*view))) {
                return ToInterface(view->Pos());
            }
        }
    } else if (const auto* attachment = std::get_if<CardLessonTarget::Attachment>(&target.what)) {
        for (const Ref<game::view::ICard>& view : Field().FindCardsByBloodsucker(attachment->type)) {
            if (!view || !IsFaceUp(*view)) {
                continue;
            }
            const auto carrier = view.As<game::view::ICardBloodsucker>();
            if (const auto bloodsucker = carrier ? carrier->TryGetBloodsucker(attachment->type) : nullptr) {
                return ToInterface(bloodsucker->Pos());
            }
        }
    }
    ReportNotFound();
    return {};
}

void CardLessonStage::ReportNotFound() const {
    Assert::Check(false, "Not found card for tutorial {0}", ToString(_lesson.id));
}

Routine CardLessonStage::CloseOnTap(float delay, bool isInputLocked) {
    if (isInputLocked) {
        co_await WaitForTapAfterLock(delay);
    } else {
        co_await Seconds{delay};
        while (!Input::WasMousePressed()) {
            co_await NextFrame{};
        }
    }
    ToHide();
}

Routine CardLessonStage::WaitForTapAfterLock(float delay) {
    {
        // Held by the routine, so that it goes with the overlay if the scene ends first.
        const TutorialInputLock lock(_lesson.name);
        co_await Seconds{delay};
    }
    while (!Input::WasMousePressed()) {
        co_await NextFrame{};
    }
}

bool CardLessonStage::IsFaceUp(const game::view::ICard& card) {
    return !card.IsShirt();
}

}  // namespace ottra::tutorial
