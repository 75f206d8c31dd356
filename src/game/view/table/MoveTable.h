#pragma once

#include "engine/scene/Component.h"
#include "game/view/table/IMoveTable.h"
#include "ui/motion/CoroutineInterpolator.h"

namespace ottra::game {

/// Slides the field's object so that the model's visible area lies under the fixed camera.
class MoveTable final : public Component, public IMoveTable {
public:
    static void Describe(Schema<MoveTable>& schema);

    bool IsInit() const override { return _isInit; }
    void Init(float x, float y) override;
    void Move(float x, float y, float time) override;

private:
    Ref<Transform> _field;
    bool _isInit = false;
    Vec2 _offset{};  ///< The field's local position less the area position given to `Init`.
    CoroutineInterpolator _moveInterp{this};
};

}  // namespace ottra::game
