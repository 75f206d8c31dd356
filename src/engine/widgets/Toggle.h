#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/schema/WiredEvent.h"

namespace ottra {

/// A tick box: each click turns it over, and shows or hides its mark.
class Toggle final : public Component, public IPointerClickHandler {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return _isOn; }
    /// Raises nothing.
    void SetOn(bool isOn);
    /// The player has turned it over.
    const Event<bool>& OnChanged() const { return _onChanged; }

private:
    void OnWake() override { SetOn(_isOn); }
    void OnPointerClick(const PointerEvent& event) override;

    Ref<SceneObject> _mark;
    bool _isOn = false;
    WiredEvent<bool> _onChanged;
};

}  // namespace ottra
