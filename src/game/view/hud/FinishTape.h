#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"

namespace ottra {
class Drawable;
}

namespace ottra::game {

class IField;

/// The tape at the far end of a scrolling table, a fixed distance past its last card.
class FinishTape final : public Component {
public:
    static void Describe(Schema<FinishTape>& schema);

    /// Does nothing on a table without field cards.
    void Activate(Transform& parent);
    void Deactivate();

private:
    void OnWake() override;

    Ref<Drawable> _sprite;
    int _offset = 256;  ///< World units to the right of the last card.
    DIVar<IField> _field;
};

}  // namespace ottra::game
