#pragma once

#include <functional>

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "game/view/hud/IEndComboButton.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "ui/screen/CoordConverter.h"

namespace ottra::game {

class IGameComboManager;
class ITalon;

/// A button that rises over the talon's top card while a combo is active; pressing it closes the combo.
class EndComboButton final : public Component, public IEndComboButton {
public:
    static constexpr float OPEN_TIME = 0.33f;   ///< Seconds.
    static constexpr float CLOSE_DELAY = 0.3f;  ///< Seconds that it stays after its combo has closed.

    static void Describe(Schema<EndComboButton>& schema);

    void SetClickHandler(std::function<void()> handler) override { _clickHandler = std::move(handler); }
    void Click() override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnComboUpdate(bool isEndCombo);
    /// After a new screen, puts the card at once where its state wants it.
    void OnLateFrame() override;
    void OnButtonClick();
    void Play(bool isOpen, float delay, float time);
    /// Over the talon's top card, or over the talon when it is empty, with the two lower right corners together: the
    /// talon's count sits there, and the card may be larger than the table's on the screen. On the interface layer.
    Vec2 OpenPos() const;
    Vec2 ClosePos() const;

    Ref<Transform> _closeMarker;
    Ref<Transform> _panel;
    Ref<Transform> _lock;
    Vec2 _cardSize{168, 262};  ///< Of a table card before the talon's scale.
    DIVar<IGameComboManager> _gameComboManager;
    DIVar<ITalon> _talon;
    DIVar<ICoordConverter> _coordConverter;
    CoroutineInterpolator _interp{this};
    bool isPanelOpen = true;
    std::function<void()> _clickHandler;
    bool _isResized = false;
};

}  // namespace ottra::game
