#pragma once

#include "engine/scene/Component.h"
#include "engine/schema/WiredEvent.h"

namespace ottra {

/// A switch with a look for each state. Wire a button's click to `OnButtonClick`.
class ToggleButton final : public Component {
public:
    static void Describe(Schema<ToggleButton>& schema);

    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive, bool triggerEvent);
    void OnButtonClick();
    const Event<bool>& OnToggle() const { return _onToggle; }

private:
    Ref<SceneObject> _toggledContent;    ///< Shown while the state is false.
    Ref<SceneObject> _untoggledContent;  ///< Shown while it is true.
    WiredEvent<bool> _onToggle;
    /// When false a click only reports the present state, and the listener decides.
    bool _toggleWithButtonPress = true;
    bool _isActive = false;
};

}  // namespace ottra
