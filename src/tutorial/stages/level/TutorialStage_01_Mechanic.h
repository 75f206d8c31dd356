#pragma once

#include "game/IGameMenuBtn.h"
#include "game/view/hud/IAddCardsBtn.h"
#include "game/view/hud/IEndGameBtn.h"
#include "game/view/hud/IUndoBtn.h"
#include "game/view/hud/IWildBtn.h"
#include "tutorial/stages/level/CardHintStage.h"

namespace ottra::tutorial {

/// Level 1: points at a card that can be played, again and again until the level is won, with every button but the
/// cards themselves switched off.
class TutorialStage_01_Mechanic final : public CardHintStage {
public:
    /// Wider screens than this point sideways at cards low on the table.
    static constexpr float WIDE_ASPECT = 1.7f;
    /// Table y from which a card is pointed at from above.
    static constexpr float HIGH_CARD_Y = 100;

    TutorialStage_01_Mechanic() : CardHintStage(0) {}

    eTutotrial Tutotrial() const override { return eTutotrial::TUTORIAL_1_MECHANIC; }

private:
    bool IsOwnActiveCondition() const override { return CurrentLevel() == 1; }
    void OnInit() override;
    void OnDestroy() override { UnsubscribeLevel(); }
    void OnShow(Ref<ITutorialPlayer> player) override;
    void OnHide() override { _player = nullptr; }

    void OnTutorialFindNextCard(const model::ModelBase::CardViewPtr& card, const model::CardPos& pos) override;
    void OnCardMove(const model::ModelBase::CardViewPtr& card, model::eCardPlace from, model::eCardPlace to) override;

    DIVar<game::IGameMenuBtn> _gameMenuBtn;
    DIVar<game::IEndGameBtn> _endGameBtn;
    DIVar<game::IAddCardsBtn> _addCardsBtn;
    DIVar<game::IUndoBtn> _undoBtn;
    DIVar<game::IWildBtn> _wildBtn;
};

}  // namespace ottra::tutorial
