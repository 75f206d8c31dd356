#pragma once

#include "game/IGameMenuBtn.h"
#include "game/view/hud/IAddCardsBtn.h"
#include "game/view/hud/IEndGameBtn.h"
#include "game/view/hud/IWildBtn.h"
#include "game/view/places/ITalon.h"
#include "tutorial/stages/PointMarker.h"
#include "tutorial/stages/level/CardHintStage.h"

namespace ottra::tutorial {

/// Level 2: points at playable cards as on level 1, and when a draw leaves nothing that fits, shows how to draw
/// again from the talon. The undo button stays, for the undo lesson.
class TutorialStage_02_Talon final : public CardHintStage {
public:
    static constexpr float TIME_TO_SHOW_TEXT = 2;  ///< Seconds before the talon lesson fades in.

    TutorialStage_02_Talon() : CardHintStage(TIME_TO_SHOW_HINT) {}

    eTutotrial Tutotrial() const override { return eTutotrial::TUTORIAL_2_TALON; }

private:
    bool IsOwnActiveCondition() const override { return CurrentLevel() == 2; }
    void OnInit() override;
    void OnDestroy() override;
    void OnShow(Ref<ITutorialPlayer> player) override;
    void OnHide() override { _player = nullptr; }

    /// Another lesson shows over this one.
    bool IsHintHeldBack() const override { return ActiveTutorialCount() > 1; }
    void OnTutorialFindNextCard(const model::ModelBase::CardViewPtr& card, const model::CardPos& pos) override;
    void OnCardMove(const model::ModelBase::CardViewPtr& card, model::eCardPlace from, model::eCardPlace to) override;
    void OnGameState(int talonCardCount, bool isNextCardExist);
    void DestroyTalonLesson();

    Ref<IElement> _text;
    Ref<IElement> _hand;
    Ref<IElement> _back;
    bool _isMoveToTalonUsed = false;

    DIVar<game::IGameMenuBtn> _gameMenuBtn;
    DIVar<game::IEndGameBtn> _endGameBtn;
    DIVar<game::IAddCardsBtn> _addCardsBtn;
    DIVar<game::IWildBtn> _wildBtn;
    DIVar<game::ITalon> _talon;
    /// The talon's top card, on the table.
    PointMarker _talonSpot{[this] { return _coordConverter->MainToUI(_talon->GetTopCardPosition().value_or(Vec2())); }};
};

}  // namespace ottra::tutorial
