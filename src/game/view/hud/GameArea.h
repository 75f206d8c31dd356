#pragma once

#include "engine/scene/Component.h"

namespace ottra::game {

class IGameArea {
public:
    virtual ~IGameArea() = default;

    /// World position of the middle of the play area.
    virtual Vec2 Centre() const = 0;
};

/// The rectangle of the screen that the cards may use.
class GameArea final : public Component, public IGameArea {
public:
    static void Describe(Schema<GameArea>& schema);

    Vec2 Centre() const override;

private:
    void OnWake() override;

    Ref<Transform> _rect;
};

}  // namespace ottra::game
