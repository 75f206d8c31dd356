/*
 * Holds the table of card lessons and the two lessons that need more than a row. Most classes only
 * hand their row to the base, whose OnShow does the work. The cat lesson replaces OnShow to place
 * one dark area between two cards, and the dove lesson replaces it with a routine of two steps
 * joined by a stretch of free play. Both call StartFollowing before they pin anything, because it
 * empties the pins. The dove lesson also listens to card turns from OnInit on, and the remembered
 * letter id is how that listener reaches the waiting routine.
 */
#include "tutorial/stages/cards/CardStages.h"

#include "base/Assert.h"
#include "engine/input/Input.h"
#include "game/managers/ModelEvents.h"
#include "game/view/cards/IBloodsuckerView.h"
#include "game/view/cards/ICard.h"
#include "game/view/cards/ICardBloodsucker.h"
#include "game/view/places/IField.h"
#include "tutorial/player/ITutorialPlayer.h"

namespace ottra::tutorial {
namespace {

using model::eBloodsucker;
using model::eCard;
using Card = CardLessonTarget::Card;
using Attachment = CardLessonTarget::Attachment;

constexpr float TAP_DELAY = 1.0f;    ///< Seconds before a tap ends a lesson.
constexpr float LEAVES_LOCK = 2.0f;  ///< Seconds of shut-out input before the leaves lesson takes a tap.

// clang-format off
const CardLesson LEAVES        {"TutorialStage_24_Leaves", eTutotrial::TUTORIAL_24_LEAVES, 15,
                                {Attachment{eBloodsucker::LEAVES}}, "HintText_24_Leaves", true, true, LEAVES_LOCK};
// The true takes face-up cards only, so a face-down card of this type is passed over even if it
// comes first. The hint uses the field's scale reference instead of the default.
const CardLesson CHANGE_NOMINAL{"TutorialStage_17_ChangeNominal", eTutotrial::TUTORIAL_17_CHANGE_NOMINAL, 53,
                                {Card{eCard::CHANGE_NOMINAL, true}}, "HintText_17", false, false, TAP_DELAY,
                                eScalePlace::FIELD};
// The false accepts the card either way up, so the first one found is taken even if it is face
// down.
const CardLesson LOCK          {"TutorialStage_18_Lock", eTutotrial::TUTORIAL_18_LOCK, 73,
                                {Card{eCard::LOCK, false}}, "HintText_18", false, false, TAP_DELAY};
const CardLesson BOMB          {"TutorialStage_19_Bomb", eTutotrial::TUTORIAL_19_BOMB, 93,
                                {Attachment{eBloodsucker::BOMB}}, "HintText_19", false, false, TAP_DELAY};
const CardLesson DOUBLE_NOMINAL{"TutorialStage_20_DoubleNominal", eTutotrial::TUTORIAL_20_DOUBLE_NOMINAL, 108,
                                {Card{eCard::DOUBLE_NOMINAL, true}}, "HintText_20", false, false, TAP_DELAY};
// Empty braces select the variant's first alternative, monostate, so no card is looked for and the
// hint gets no position.
const CardLesson LADDER        {"TutorialStage_21_Ladder", eTutotrial::TUTORIAL_21_LADDER, 128,
                                {}, "HintText_21", false, false, TAP_DELAY};
// The target is empty because this lesson's own OnShow finds both of its cards, and it creates the
// dark area without reading the row's flag.
const CardLesson CAT           {"TutorialStage_22_Cat", eTutotrial::TUTORIAL_22_CAT, 169,
                                {}, "HintText_22", true, false, TAP_DELAY};
// The lesson's own routine reads the target, first hint, delay and name from here; the dark area
// and the input lock are part of its steps whatever the two flags say.
const CardLesson DOVE          {"TutorialStage_25_Dove", eTutotrial::TUTORIAL_25_DOVE, 22,
                                {Card{eCard::DOVE, true}}, "HintText_25_1_Dove", true, true, TAP_DELAY};
// clang-format on

constexpr const char* DOVE_LETTER_HINT = "HintText_25_2_Dove";

}  // namespace

TutorialStage_24_Leaves::TutorialStage_24_Leaves() : CardLessonStage(LEAVES) {}
TutorialStage_17_ChangeNominal::TutorialStage_17_ChangeNominal() : CardLessonStage(CHANGE_NOMINAL) {}
TutorialStage_18_Lock::TutorialStage_18_Lock() : CardLessonStage(LOCK) {}
TutorialStage_19_Bomb::TutorialStage_19_Bomb() : CardLessonStage(BOMB) {}
TutorialStage_20_DoubleNominal::TutorialStage_20_DoubleNominal() : CardLessonStage(DOUBLE_NOMINAL) {}
TutorialStage_21_Ladder::TutorialStage_21_Ladder() : CardLessonStage(LADDER) {}
TutorialStage_22_Cat::TutorialStage_22_Cat() : CardLessonStage(CAT) {}
TutorialStage_25_Dove::TutorialStage_25_Dove() : CardLessonStage(DOVE) {}

void TutorialStage_22_Cat::OnShow(Ref<ITutorialPlayer> player) {
    const Ref<game::view::ICard> clewCard = FindRightmostClewCard();
    CardAnchor clew{clewCard, nullptr};
    if (const auto carrier = clewCard.As<game::view::ICardBloodsucker>()) {
        clew.attachment = carrier->TryGetBloodsucker(eBloodsucker::CAT_CLEW);
    }
    // Only reported: the hint then falls back to the clew's card, or to the zero point if there is
    // no such card, and the lesson goes on.
    if (!clew.attachment) {
        ReportNotFound();
    }
    const CardAnchor cat = FindTarget({Card{eCard::CAT, false}});
    // The dark area is centred between the two cards, not on the attachment: interface x of 100
    // and 300 puts it at 200. The hint below follows the clew itself.
    const std::vector<CardAnchor> between{{clewCard, nullptr}, cat};

    StartFollowing(*player);
    Pin(player->CreateBlackArea(ToInterface(between), eScalePlace::FREE), between);
    Pin(player->CreateHintText(Lesson().hint, ToInterface({clew}), eScalePlace::FREE), {clew});
    player->StartRoutine(CloseOnTap());
}

Ref<game::view::ICard> TutorialStage_22_Cat::FindRightmostClewCard() const {
    Ref<game::view::ICard> rightmost;
    for (const Ref<game::view::ICard>& card : Field().FindCardsByBloodsucker(eBloodsucker::CAT_CLEW)) {
        // Null and face-down cards are skipped, and the comparison is strict: x of 2, 5 and 5
        // keeps the first 5. With no face-up carrier the result is null.
        if (card && IsFaceUp(*card) && (!rightmost || card->Pos().x > rightmost->Pos().x)) {
            rightmost = card;
        }
    }
    return rightmost;
}

void TutorialStage_25_Dove::OnInit() {
    // The base's subscription is what shows the lesson, so it must be kept when this override adds
    // its own.
    CardLessonStage::OnInit();
    if (!_eventManager) {
        return;
    }
    // Subscribed at init, not at the showing, so that a letter turned while the dove is still
    // being explained is not missed.
    game::ModelEvents(_eventManager)
        .OnCardTurnOver.Subscribe(this, [this](const model::ModelBase::CardViewPtr& card, bool isBack) {
            if (!isBack && card->CardType() == eCard::LETTER) {
                // Only the id is stored; the card's view is looked up when the second step needs
                // it. A later letter replaces an earlier one.
                _letterCardId = card->Id();
            }
        });
}

void TutorialStage_25_Dove::OnDestroy() {
    CardLessonStage::OnDestroy();
    if (_eventManager) {
        game::ModelEvents(_eventManager).OnCardTurnOver.Unsubscribe(this);
    }
}

void TutorialStage_25_Dove::OnShow(Ref<ITutorialPlayer> player) {
    StartFollowing(*player);
    // The base's closing tap is not started here, since it would end the lesson after the first
    // step; ShowSteps hides the lesson itself.
    player->StartRoutine(ShowSteps(player));
}

// The player is taken by value so that the coroutine keeps its own reference across its waits.
Routine TutorialStage_25_Dove::ShowSteps(Ref<ITutorialPlayer> player) {
    const CardAnchor dove = FindTarget(Lesson().target);
    const Ref<IElement> doveArea = player->CreateBlackArea(ToInterface({dove}), eScalePlace::FREE);
    const Ref<IElement> doveHint = player->CreateHintText(Lesson().hint, ToInterface({dove}), eScalePlace::FREE);
    Pin(doveArea, {dove});
    Pin(doveHint, {dove});
    co_await WaitForTapAfterLock();
    // Unpinned before the elements are destroyed, so that the following routine does not move them
    // afterwards.
    Unpin();
    for (const Ref<IElement>& element : {doveArea, doveHint}) {
        if (element) {
            element->Destroy(false);
        }
    }

    // The player plays on without a hint until a letter has been turned face up.
    Ref<game::view::ICard> letter;
    // A letter turned during the first step is picked up here without waiting a frame. If the id
    // is known but the field has no such card, the check reports it and the search repeats on the
    // next frame, with a newer id if another letter has been turned.
    while (!letter) {
        if (_letterCardId) {
            letter = Field().FindCardsById(*_letterCardId);
            Assert::Check(static_cast<bool>(letter), "");
        }
        if (!letter) {
            co_await NextFrame{};
        }
    }
    const CardAnchor letterAnchor{letter, nullptr};
    Pin(player->CreateBlackArea(ToInterface({letterAnchor}), eScalePlace::FREE), {letterAnchor});
    Pin(player->CreateHintText(DOVE_LETTER_HINT, ToInterface({letterAnchor}), eScalePlace::FREE), {letterAnchor});
    co_await WaitForTapAfterLock();
    ToHide();
}

}  // namespace ottra::tutorial
