#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "game/view/hud/IEndGameBtn.h"
#include "profile/managers/IGameProgressManager.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra {
class CanvasGroup;
class QMButton;
}  // namespace ottra

namespace ottra::conf {
class Conf;
}

namespace ottra::game {

class IGameComboManager;
class IGameLeftCardsManager;
class IGameMediator;
class IGamePearlManager;
class IGameStateManager;
class IViewModelWrapper;

/// Ends the level once the talon is spent and no combo runs, asking first when pearls are at stake. It slides in from
/// the left only after the player's first turn.
class EndGameBtn final : public Component, public IEndGameBtn {
public:
    static constexpr float FADE_TIME = 0.3f;        ///< Seconds.
    static constexpr Vec2 HIDE_OFFSET = {-360, 0};  ///< Local position of the hidden button; shown at (0, 0).

    static void Describe(Schema<EndGameBtn>& schema);

    void Disable() override;

private:
    void OnWake() override;
    void OnStart() override;
    bool IsAvailable() const;
    void UpdateState();
    void OnClick();

    Ref<QMButton> _button;
    Ref<Transform> _transform;
    Ref<CanvasGroup> _alphaGroup;
    DIVar<IGameLeftCardsManager> _gameLeftCardsManager;
    DIVar<IGameStateManager> _gameStateManager;
    DIVar<IGameComboManager> _gameComboManager;
    DIVar<IGamePearlManager> _pearlManager;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<conf::Conf> _config;
    DIVar<IViewModelWrapper> _modelWrapper;
    DIVar<IGameMediator> _gameMediator;
    CoroutineInterpolator _interp{this};
    bool _isFirstTurnEnd = false;
};

}  // namespace ottra::game
