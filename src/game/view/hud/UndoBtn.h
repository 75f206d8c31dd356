#pragma once

#include <functional>

#include "core/DI.h"
#include "game/view/hud/IUndoBtn.h"
#include "game/view/hud/PricedButton.h"

namespace ottra {
class CanvasGroup;
}

namespace ottra::game {

class IGameUndoManager;

/// Takes the last turn back, for a free undo or coins. It fades out while there is nothing to undo.
class UndoBtn final : public PricedButton, public IUndoBtn {
public:
    static void Describe(Schema<UndoBtn>& schema);

    Vec2 Pos() const override { return GetTransform().Position(); }
    void Disable() override;
    Vec2 Size() const override { return GetTransform().SizeDelta(); }
    void Click() override { OnClick(); }
    void SetClickHandler(std::function<void()> handler) override { _clickHandler = std::move(handler); }

private:
    void OnWake() override;
    void OnStart() override;
    void UpdateState();
    void OnClick();

    Ref<CanvasGroup> _alphaGroup;
    DIVar<IGameUndoManager> _gameUndoManager;
    std::function<void()> _clickHandler;
};

}  // namespace ottra::game
