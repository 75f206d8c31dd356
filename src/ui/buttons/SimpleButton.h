#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/schema/WiredEvent.h"

namespace ottra {

/// Fires on the press, without motion or sound.
class SimpleButton final : public Component, public IPointerDownHandler {
public:
    static void Describe(Schema<SimpleButton>& schema);

private:
    void OnPointerDown(const PointerEvent& event) override;

    WiredEvent<> m_OnClick;
};

}  // namespace ottra
