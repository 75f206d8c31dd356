#pragma once

#include "core/DI.h"
#include "game/view/hud/IAddCardsBtn.h"
#include "game/view/hud/PricedButton.h"

namespace ottra::game {

class IGameComboManager;
class IGameLeftCardsManager;

/// Sells extra cards once the talon is empty; it rises into view only then, and never during a combo.
class AddCardsBtn final : public PricedButton, public IAddCardsBtn {
public:
    static constexpr float HIDE_OFFSET = -280;  ///< Local y of the hidden button; shown at 0.

    static void Describe(Schema<AddCardsBtn>& schema);

    void Disable() override;

private:
    void OnWake() override;
    void OnStart() override;
    bool IsAvailable() const;
    void UpdateState();
    void OnClick();

    Ref<Transform> _transform;
    DIVar<IGameLeftCardsManager> _gameLeftCardsManager;
    DIVar<IGameComboManager> _gameComboManager;
};

}  // namespace ottra::game
