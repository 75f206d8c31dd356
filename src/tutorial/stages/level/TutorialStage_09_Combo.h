#pragma once

#include "game/IGameMenuBtn.h"
#include "game/IViewModelWrapper.h"
#include "game/managers/IGameComboManager.h"
#include "game/view/hud/IComboUIPanel.h"
#include "game/view/hud/IEndComboButton.h"
#include "game/view/hud/IPearlsPanel.h"
#include "game/view/hud/IUndoBtn.h"
#include "game/view/places/IField.h"
#include "game/view/places/ITalon.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/player/ITutorialPlayer.h"
#include "tutorial/stages/PointMarker.h"
#include "tutorial/stages/TablePoints.h"
#include "ui/screen/CoordConverter.h"

namespace ottra::tutorial {

/// Level 5: once a run of cards pays, shows the combo and the pearls it earns, then keeps the player in the run:
/// pointing at a card that fits, or at the talon when none does, until the run ends. Until this lesson has passed,
/// levels 1 to 4 have no combos and no pearls panel.
class TutorialStage_09_Combo final : public TutorialStage {
public:
    static constexpr const char* LOCKER = "TutorialStage_09_Combo";
    static constexpr float TIME_TO_SHOW_TEXT = 0.5f;  ///< Seconds before a new pointer fades in.
    static constexpr float INTRO_DELAY = 1;           ///< Seconds of locked input before the introduction.
    static constexpr float INTRO_LOCK_TIME = 2;       ///< Seconds the introduction is shown with input locked.
    static constexpr float POINTER_LOCK_TIME = 1;     ///< Seconds of locked input with each new pointer.
    static constexpr int LAST_LEVEL_WITHOUT_COMBO = 4;

    eTutotrial Tutotrial() const override { return eTutotrial::TUTORIAL_9_COMBO; }
    std::vector<eTutorialEnviroment> Enviroment() const override { return {eTutorialEnviroment::LEVEL}; }

private:
    bool IsOwnActiveCondition() const override { return CurrentLevel() == 5; }
    void OnDeactivateDependency() override;
    void OnInit() override;
    void OnDestroy() override;
    void OnShow(Ref<ITutorialPlayer> player) override;
    void OnHide() override;

    Routine Introduce();
    void Introduction();
    Routine CloseIntroduction();
    void OnComboUpdate();
    void OnCardMove();
    void OnTutorialFindNextCard(const model::ModelBase::CardViewPtr& card, const model::CardPos& pos);
    void OnGameState(bool isNextCardExist);
    void OnUndoButtonClick();
    void OnEndComboButtonClick();
    void OnCompleteCombo();
    void Add(Ref<IElement> element);
    void ClearElements();
    /// Fades the new elements in late and locks input a moment, so that a hasty tap does not miss them.
    void ShowElementsLate();

    Ref<ITutorialPlayer> _player;
    std::vector<Ref<IElement>> _elements;
    bool _isNextCardExist = false;

    DIVar<game::IViewModelWrapper> _viewModelWrapper;
    DIVar<game::IUndoBtn> _undoBtn;
    DIVar<game::ITalon> _talon;
    DIVar<game::IGameComboManager> _gameComboManager;
    DIVar<game::IPearlsPanel> _pearlsPanel;
    DIVar<ICoordConverter> _coordConverter;
    DIVar<game::IComboUIPanel> _comboUIPanel;
    DIVar<game::IEndComboButton> _endComboButton;
    DIVar<game::IGameMenuBtn> _gameMenuBtn;
    DIVar<game::IField> _field;
    /// The card that fits, which the arrow follows on the table when the screen turns.
    struct PointedCard {
        int id = 0;
        model::CardPos pos;
    };
    PointedCard _pointedCard;
    PointMarker _pointedCardSpot{
        [this] { return FieldCardToUI(*_coordConverter, _field.Value().Get(), _pointedCard.id, _pointedCard.pos); }};
    /// The talon's top card, on the table; the origin once the talon is empty.
    PointMarker _talonSpot{[this] { return _coordConverter->MainToUI(_talon->GetTopCardPosition().value_or(Vec2())); }};
};

}  // namespace ottra::tutorial
