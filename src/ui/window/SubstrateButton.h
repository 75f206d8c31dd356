#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/schema/WiredEvent.h"

namespace ottra {

/// The area around a popup. A tap on it, and by default the back key too, raises `onClick`.
class SubstrateButton final : public Component, public IPointerClickHandler {
public:
    static void Describe(Schema<SubstrateButton>& schema);

private:
    void OnWake() override;
    void OnPointerClick(const PointerEvent& event) override;

    WiredEvent<> m_OnClick;
    bool m_IsUseWindowExitHandler = true;
};

}  // namespace ottra
