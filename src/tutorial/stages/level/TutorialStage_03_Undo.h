#pragma once

#include "game/IViewModelWrapper.h"
#include "game/managers/IGameUndoManager.h"
#include "game/view/hud/IUndoBtn.h"
#include "tutorial/TutorialStage.h"
#include "tutorial/player/ITutorialPlayer.h"
#include "tutorial/stages/PointMarker.h"

namespace ottra::tutorial {

/// Points at the undo button after the player drew from the talon although a card on the table fitted. On levels 2
/// and 5 only an undo ends it, and it is not counted; elsewhere any tap ends it, and it shows three times at most.
class TutorialStage_03_Undo final : public TutorialStage {
public:
    static constexpr int BUTTON_SCALE = 3;  ///< The lock area's button, in undo buttons.
    static constexpr int MAX_PASSES = 2;    ///< Shown while passed at most this often.

    eTutotrial Tutotrial() const override { return eTutotrial::TUTORIAL_3_UNDO; }
    std::vector<eTutorialEnviroment> Enviroment() const override { return {eTutorialEnviroment::LEVEL}; }
    bool IsMultiUse() const override { return true; }
    bool IsSelfmodeOnly() const override { return false; }
    bool IsSavable() const override { return !IsUndoLevel(); }

private:
    bool IsOwnActiveCondition() const override;
    void OnInit() override;
    void OnDestroy() override;
    void OnShow(Ref<ITutorialPlayer> player) override;
    void OnHide() override {}

    /// The levels on which the lesson makes the player undo.
    bool IsUndoLevel() const;
    void OnLockAreaClick();
    Routine CloseOnTap();

    DIVar<game::IViewModelWrapper> _viewModelWrapper;
    DIVar<game::IUndoBtn> _undoBtn;
    DIVar<game::IGameUndoManager> _undoManager;
    /// The undo button, which moves when the screen turns.
    PointMarker _undoSpot{[this] { return _undoBtn->Pos(); }};
};

}  // namespace ottra::tutorial
