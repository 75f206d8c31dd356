/*
 * Keeps an arrow on a playable card through the first level, with the HUD buttons disabled from
 * OnInit on. OnShow starts the hint routine of the base class, whose finds come back to
 * OnTutorialFindNextCard, and a card leaving the field removes the arrow.
 */
#include "tutorial/stages/level/TutorialStage_01_Mechanic.h"

#include "ui/screen/ResolutionManager.h"

namespace ottra::tutorial {

void TutorialStage_01_Mechanic::OnInit() {
    SubscribeLevel();
    _gameMenuBtn->Disable();
    _endGameBtn->Disable();
    _addCardsBtn->Disable();
    _undoBtn->Disable();
    _wildBtn->Disable();
}

void TutorialStage_01_Mechanic::OnShow(Ref<ITutorialPlayer> player) {
    _player = std::move(player);
    _player->CreateHintText("HintText_1", std::nullopt, eScalePlace::UI);
    _player->StartRoutine(HintRoutine());
}

void TutorialStage_01_Mechanic::OnTutorialFindNextCard(const model::ModelBase::CardViewPtr& card,
                                                       const model::CardPos& pos) {
    if (!_player) {
        return;
    }
    const Ref<IResolutionManager>& resolution = ResolutionManager::Inst();
    const float aspect = resolution ? resolution->Aspect() : 0;
    // Aspect 2.0 with y 40 gives LEFT; y 100 or aspect 1.5 gives BOTTOM. Without a resolution
    // manager the aspect is 0, which also gives BOTTOM.
    const bool isFromAbove = aspect < WIDE_ASPECT || pos.Y() >= HIGH_CARD_Y;
    ShowArrowAt(card, pos, isFromAbove ? OrangeArrow::eState::BOTTOM : OrangeArrow::eState::LEFT);
}

void TutorialStage_01_Mechanic::OnCardMove(const model::ModelBase::CardViewPtr& /*card*/, model::eCardPlace from,
                                           model::eCardPlace /*to*/) {
    if (from == model::eCardPlace::FIELD) {
        DestroyArrow();
    }
}

}  // namespace ottra::tutorial
