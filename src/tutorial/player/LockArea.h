#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "tutorial/player/Element.h"

namespace ottra {
class QMButton;
}

namespace ottra::tutorial {

class IButtonScaler;

/// Takes every tap on the overlay and passes on only those on its button, which sits over what the lesson wants
/// pressed. A held scaler makes the real button under it pulse along with the lock area's button.
class LockArea final : public Element {
public:
    static void Describe(Schema<LockArea>& schema);

    /// Without a size the button is switched off, and nothing passes.
    void Setup(std::optional<Vec2> buttonSize, std::shared_ptr<IButtonScaler> scaler, std::function<void()> onClick);

private:
    void OnElementFrame() override;
    void OnButtonClick();

    Ref<QMButton> _button;
    std::function<void()> _onClick;
    std::shared_ptr<IButtonScaler> _buttonScaler;
};

}  // namespace ottra::tutorial
